// The application's commands carried out, and its second.
#include "TimerApplication.h"

#include "framework/base/StepMarks.h"
#include "timer/app/TrayTip.h"
#include "timer/app/win/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/power/win/SystemPower.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/settings/Options.h"
#include "timer/settings/SettingsWindow.h"

// The window's start-up may run message loops (a message box, a skin's extraction): the window exists
// by then, so a hotkey or a click reaches it.
TTimerApplication::TTimerApplication(const std::string& handOverKey) : power_(*PowerCalls) {
  secondTimer_.Name = "SecondTimer";
  secondTimer_.SetInterval(1000);
  const auto execute = [this](const TCommand& command) { Execute(command); };
  window_ = new TMainWindow(nullptr, SettingsFile, execute);
  tray_ = std::make_unique<TTray>(*window_, SettingsFile, execute);
  handOver_ = std::make_unique<THandOverReceiver>(*window_, handOverKey, execute);
  OpenToUnelevatedStarts(window_->Handle());
  hotkeys_ = std::make_unique<TGlobalHotkeys>(
      *window_, SettingsFile, [this] { return state_.View().Running; }, execute);
  window_->Notify = [this](const std::string& text) { tray_->Notify(text); };
  window_->TakeHotkeys = [this] { hotkeys_->TakeHotkeys(); };
  window_->HotkeyRefused = [this](THotkeyAction action) { return hotkeys_->HotkeyRefused(action); };
  MarkStep("tray icon, hand-over and hotkeys");
  ShowView();
  window_->Start();
  // No sound: the alarm powers the computer off instead of ringing, in this run only. A device
  // missing for one start (the audio service may come up after the programs of the logon) must not
  // turn every later alarm into a power-off.
  state_.Timer().SetPowerOffForced(!window_->SoundReady());
  ShowView();
  secondTimer_.SetOnTimer([this](TObject*) { Tick(); });
}

// The sound player closes its device as the window is destroyed.
TTimerApplication::~TTimerApplication() {
  secondTimer_.SetEnabled(false);
  hotkeys_.reset();
  handOver_.reset();
  tray_.reset();
  delete window_;
}

void TTimerApplication::Execute(const TCommand& command) {
  const int64_t now = MonotonicMilliseconds();
  const TOutcome outcome = state_.Run(command, now);
  window_->Show(state_.View());
  window_->ShowDigits(outcome.Digits);
  ShowOptionsInSettingsWindow(outcome);
  if (outcome.Power) FollowPower(CurrentTimeOfDay(), now);
  switch (outcome.Window) {
    case TOutcome::TWindow::Show:
      window_->RestoreMainForm();
      break;
    case TOutcome::TWindow::Hide:
      window_->HideMainForm();
      break;
    case TOutcome::TWindow::Toggle:
      if (window_->Shown())
        window_->HideMainForm();
      else
        window_->RestoreMainForm();
      break;
    case TOutcome::TWindow::None:
      break;
  }
  tray_->Menu.Show(state_.View(), window_->Shown());
  if (outcome.ShowTexts) {
    window_->ShowTexts();
    tray_->Menu.ShowTexts();
  }
  if (outcome.OpenMenu) tray_->PopupAtPointer();
  if (outcome.OpenSettings && SettingsWindow) SettingsWindow->Show();
  if (outcome.Exit) {
    // The window goes, and with it the program; nothing is left to show.
    tray_->RemoveIcon();
    window_->Close();
    return;
  }
  if (outcome.Tick) Tick();
}

void TTimerApplication::Tick() {
  const int64_t now = MonotonicMilliseconds();
  const TTimeOfDay timeOfDay = CurrentTimeOfDay();
  const std::vector<TEntryTick> ticks = state_.Tick(timeOfDay, now);
  window_->Show(state_.View());
  window_->ApplyTick(ticks.front().Result);
  tray_->Menu.Show(state_.View(), window_->Shown());
  tray_->SetTip(TrayTipText(state_.Timer().Tip()));
  FollowPower(timeOfDay, now);
}

void TTimerApplication::ShowView() {
  window_->Show(state_.View());
  tray_->Menu.Show(state_.View(), window_->Shown());
}

void TTimerApplication::FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic) {
  power_.Follow(state_.Power(timeOfDay, monotonic));
}

void TTimerApplication::ShowOptionsInSettingsWindow(const TOutcome& outcome) {
  if (outcome.ModeOption) ShowTimerModeOption(*outcome.ModeOption == TTimerMode::Countdown);
  if (outcome.PowerOffOption) ShowPowerOffOption(*outcome.PowerOffOption);
}
