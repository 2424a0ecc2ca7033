// The application: made by the program's entry, it owns the settings file, the timers' state, the
// one-second tick, the main window and the settings window. Every input reaches it as a command (TCommand)
// through Execute; after each command and each tick it hands the main window a view of the state to show.
#pragma once

#include <memory>
#include <string>

#include "framework/win/IniFile.h"
#include "framework/win/Timer.h"
#include "timer/app/ApplicationState.h"
#include "timer/app/win/ApplicationSettingsHost.h"
#include "timer/app/win/FileSettings.h"
#include "timer/power/PowerPlan.h"
#include "timer/settings/Settings.h"

class TMainWindow;
class TSettingsWindow;

class TTimerApplication {
 public:
  // Makes the main window, which runs its start-up (the tray icon, the sound, the skin). A later
  // start's hand-over must carry handOverKey (empty: none is taken); the window takes hand-overs from
  // its making on, as its start-up runs message loops.
  explicit TTimerApplication(const std::string& handOverKey = "");
  ~TTimerApplication();
  TTimerApplication(const TTimerApplication&) = delete;
  TTimerApplication& operator=(const TTimerApplication&) = delete;

  // The settings file every later read and write goes through (each asks the file afresh).
  TIniFile SettingsFile{kSettingsFileName};

  void Execute(const TCommand& command);
  // A request of the command line or of a later start, as the controls would carry it out.
  void Perform(const TRequest& request) { Execute(Command::StartRequest(request)); }
  // The second: every timer's tick, shown, its alarm carried out.
  void Tick();

  TMainWindow& Window() { return *window_; }
  // Made after the main window's start-up, which it reads; made again, it takes the place of the one
  // there was. Until it exists the tray icon does not answer: its menu and the option switches reach it.
  void MakeSettingsWindow();
  // None before it is made.
  TSettingsWindow* SettingsWindow() { return settingsWindow_.get(); }
  // The timer the window sets and shows.
  TTimerCore& Timer() { return state_.Timer(); }
  TTimerView View() const { return state_.View(); }
  TTimer& SecondTimer() { return secondTimer_; }

 private:
  void FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic);
  void ShowOptionsInSettingsWindow(const TOutcome& outcome);

  TFileSettings fileSettings_{SettingsFile};
  TApplicationState state_{fileSettings_};
  // Keeps the system awake towards a power-off and wakes it for a ring.
  TPowerKeeper power_;
  TTimer secondTimer_;
  TMainWindow* window_ = nullptr;
  TApplicationSettingsHost settingsHost_{*this};
  std::unique_ptr<TSettingsWindow> settingsWindow_;
};
