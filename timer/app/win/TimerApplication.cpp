// The application's commands carried out, and its second.
#include "TimerApplication.h"

#include "timer/app/TrayTip.h"
#include "timer/app/win/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/power/win/SystemPower.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/settings/SettingsWindow.h"

// The window's start-up may run message loops (a message box, a skin's extraction): the window exists
// by then, so a hotkey or a click reaches it.
TTimerApplication::TTimerApplication(const std::string& handOverKey) : power_(*PowerCalls) {
  secondTimer_.Name = "SecondTimer";
  secondTimer_.SetInterval(1000);
  window_ = new TMainWindow(nullptr, SettingsFile, [this](const TCommand& command) { Execute(command); });
  window_->HandOverKey = handOverKey;
  OpenToUnelevatedStarts(window_->Handle());
  window_->Show(state_.View());
  window_->Start();
  // No sound: the alarm powers the computer off instead of ringing, in this run only. A device
  // missing for one start (the audio service may come up after the programs of the logon) must not
  // turn every later alarm into a power-off.
  state_.Timer().SetPowerOffForced(!window_->SoundReady());
  window_->Show(state_.View());
  secondTimer_.SetOnTimer([this](TObject*) { Tick(); });
}

// The sound player closes its device as the window is destroyed.
TTimerApplication::~TTimerApplication() {
  secondTimer_.SetEnabled(false);
  settingsWindow_.reset();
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
  if (outcome.OpenSettings && settingsWindow_) settingsWindow_->Show();
  if (outcome.Exit) {
    // The window goes, and with it the program; nothing is left to show.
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
  window_->SetTrayTip(TrayTipText(state_.Timer().Tip()));
  FollowPower(timeOfDay, now);
}

void TTimerApplication::FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic) {
  power_.Follow(state_.Power(timeOfDay, monotonic));
}

void TTimerApplication::MakeSettingsWindow() {
  settingsWindow_.reset();
  settingsWindow_ = std::make_unique<TSettingsWindow>(nullptr, settingsHost_);
  window_->TrayIconAnswers = true;
}

void TTimerApplication::ShowOptionsInSettingsWindow(const TOutcome& outcome) {
  if (!settingsWindow_) return;
  if (outcome.ModeOption) settingsWindow_->ShowTimerModeOption(*outcome.ModeOption == TTimerMode::Countdown);
  if (outcome.PowerOffOption) settingsWindow_->ShowPowerOffOption(*outcome.PowerOffOption);
}
