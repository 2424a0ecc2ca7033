// The application: made by the program's entry, it owns the settings file, the timers' state, the
// one-second tick, the main window, the settings window and the parts beside them: the tray, the global
// hotkeys, the hand-over receiver (attached to the window's messages), the alarm sound, the end runner,
// the warning, the sleep and wake keeper, the settings file's refusal and the skin loader. Every input
// reaches it as a command (TCommand) through Execute; after each command and each tick it hands the main
// window and the tray a view of the state to show.
#pragma once

#include <memory>
#include <string>

#include "framework/win/IniFile.h"
#include "framework/win/Timer.h"
#include "timer/app/ApplicationState.h"
#include "timer/app/win/ApplicationSettingsHost.h"
#include "timer/app/win/FileSettings.h"
#include "timer/app/win/SettingsRefusal.h"
#include "timer/hotkeys/win/GlobalHotkeys.h"
#include "timer/power/win/EndRunner.h"
#include "timer/power/win/SleepWakeKeeper.h"
#include "timer/request/win/HandOverReceiver.h"
#include "timer/settings/Settings.h"
#include "timer/skins/loader/SkinLoader.h"
#include "timer/sound/win/AlarmSound.h"
#include "timer/tray/win/Tray.h"
#include "timer/warning/WarningPresenter.h"

class TMainWindow;
class TSettingsWindow;

class TTimerApplication {
 public:
  // Makes the main window with its tray icon, hand-over receiver and hotkeys, then runs the window's
  // start-up, then opens the sound and loads the skin. A later start's hand-over must carry handOverKey
  // (empty: none is taken); hand-overs are taken from before the start-up on, as it runs message loops.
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
  // Made after the main window's start-up, which it reads; made again, it takes the place of the one
  // there was. Until it exists the tray icon does not answer: its menu and the option switches reach it.
  void MakeSettingsWindow();
  // None before it is made.
  TSettingsWindow* SettingsWindow() { return settingsWindow_.get(); }
  // The timer the window sets and shows.
  TTimerCore& Timer() { return state_.Timer(); }
  TTimerView View() const { return state_.View(); }
  TTimer& SecondTimer() { return secondTimer_; }
  // The parts the settings window's options reach.
  TAlarmSound& Sound() { return sound_; }
  TSkinLoader& Skins() { return *skins_; }
  // The texts of the windows again, in the language now chosen.
  void ShowTexts();
  TWarningPresenter& Warning() { return warning_; }

 private:
  void FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic);
  void ShowOptionsInSettingsWindow(const TOutcome& outcome);
  // What a tick asks besides the view: the alert, the warning, the ring or the end action, the blink.
  void CarryOutTick(const TTickResult& tick);
  // The view to the window and the tray.
  void ShowView();

  TFileSettings fileSettings_{SettingsFile};
  TApplicationState state_{fileSettings_};
  // Keeps the system awake towards a power-off, wakes it for a ring and refreshes after a wake.
  TSleepWakeKeeper power_;
  TAlarmSound sound_{SettingsFile};
  TEndRunner endRunner_{SettingsFile};
  TWarningPresenter warning_{[this](const TCommand& command) { Execute(command); }};
  TTimer secondTimer_;
  TMainWindow* window_ = nullptr;
  // Attached to the window's messages or reaching the window; they go before it.
  std::unique_ptr<TTray> tray_;
  std::unique_ptr<THandOverReceiver> handOver_;
  std::unique_ptr<TGlobalHotkeys> hotkeys_;
  std::unique_ptr<TSettingsRefusal> refusal_;
  std::unique_ptr<TSkinLoader> skins_;
  TApplicationSettingsHost settingsHost_{*this};
  std::unique_ptr<TSettingsWindow> settingsWindow_;
};
