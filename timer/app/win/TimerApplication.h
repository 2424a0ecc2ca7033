// The application: made by the program's entry, it owns the settings file, the timers' state, the
// one-second tick, the main window and the parts attached to it (the tray, the global hotkeys, the
// hand-over receiver). Every input reaches it as a command (TCommand) through Execute; after each
// command and each tick it hands the main window and the tray a view of the state to show.
#pragma once

#include <memory>
#include <string>

#include "framework/win/IniFile.h"
#include "framework/win/Timer.h"
#include "timer/app/ApplicationState.h"
#include "timer/app/win/FileSettings.h"
#include "timer/hotkeys/win/GlobalHotkeys.h"
#include "timer/power/PowerPlan.h"
#include "timer/request/win/HandOverReceiver.h"
#include "timer/settings/Settings.h"
#include "timer/tray/win/Tray.h"

class TMainWindow;

class TTimerApplication {
 public:
  // Makes the main window with its tray icon, hand-over receiver and hotkeys, then runs the window's
  // start-up (the sound, the skin). A later start's hand-over must carry handOverKey (empty: none is
  // taken); hand-overs are taken from before the start-up on, as it runs message loops.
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
  TTray& Tray() { return *tray_; }
  // What the settings window asks of the hotkeys: TakeHotkeys after a change, HotkeyRefused beside a
  // field.
  TGlobalHotkeys& Hotkeys() { return *hotkeys_; }
  // The timer the window sets and shows.
  TTimerCore& Timer() { return state_.Timer(); }
  TTimerView View() const { return state_.View(); }
  TTimer& SecondTimer() { return secondTimer_; }

 private:
  void FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic);
  void ShowOptionsInSettingsWindow(const TOutcome& outcome);
  // The view to the window and the tray.
  void ShowView();

  TFileSettings fileSettings_{SettingsFile};
  TApplicationState state_{fileSettings_};
  // Keeps the system awake towards a power-off and wakes it for a ring.
  TPowerKeeper power_;
  TTimer secondTimer_;
  TMainWindow* window_ = nullptr;
  // Attached to the window's messages; they go before it.
  std::unique_ptr<TTray> tray_;
  std::unique_ptr<THandOverReceiver> handOver_;
  std::unique_ptr<TGlobalHotkeys> hotkeys_;
};
