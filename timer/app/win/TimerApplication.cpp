// The application's commands carried out, and its second.
#include "TimerApplication.h"

#include "framework/base/StepMarks.h"
#include "framework/win/Application.h"
#include "timer/app/TrayTip.h"
#include "timer/app/win/Clock.h"
#include "timer/core/Notice.h"
#include "timer/main/MainWindow.h"
#include "timer/power/win/SystemPower.h"
#include "timer/request/win/SessionClaim.h"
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
  refusal_ = std::make_unique<TSettingsRefusal>(SettingsFile, *window_);
  power_.Attach(*window_, execute);
  skins_ = std::make_unique<TSkinLoader>(
      SettingsFile,
      TSkinWearer{
          .ReadDescription = [this](const std::string& path) { window_->WearSkinDescription(path); },
          .LoadPictures = [this](const std::string& folder) { window_->WearSkinPictures(folder); },
          .Worn = [this](TSkinWarning warning) { window_->SkinWorn(warning); },
      });
  OpenToUnelevatedStarts(window_->Handle());
  hotkeys_ = std::make_unique<TGlobalHotkeys>(
      *window_, SettingsFile, [this] { return state_.View().Running; }, execute);
  MarkStep("tray icon, hand-over and hotkeys");
  ShowView();
  window_->Start();
  try {
    sound_.OpenAtStart();
    MarkStep("sound device and MCI");
    skins_->Load();
  } catch (const std::exception& error) {
    // As the window's own start-up steps: the rest is skipped, the start-up goes on.
    Application->ShowException(error);
  }
  // No sound: the alarm powers the computer off instead of ringing, in this run only. A device
  // missing for one start (the audio service may come up after the programs of the logon) must not
  // turn every later alarm into a power-off.
  state_.Timer().SetPowerOffForced(!sound_.Ready());
  ShowView();
  secondTimer_.SetOnTimer([this](TObject*) { Tick(); });
}

TTimerApplication::~TTimerApplication() {
  secondTimer_.SetEnabled(false);
  settingsWindow_.reset();
  skins_.reset();
  refusal_.reset();
  hotkeys_.reset();
  handOver_.reset();
  tray_.reset();
  delete window_;
}

void TTimerApplication::ShowTexts() {
  window_->ShowTexts();
  warning_.ShowTexts();
  tray_->Menu.ShowTexts();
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
  if (outcome.ShowTexts) ShowTexts();
  if (outcome.OpenMenu) tray_->PopupAtPointer();
  if (outcome.OpenSettings && settingsWindow_) settingsWindow_->Show();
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
  CarryOutTick(ticks.front().Result);
  tray_->Menu.Show(state_.View(), window_->Shown());
  tray_->SetTip(TrayTipText(state_.Timer().Tip()));
  FollowPower(timeOfDay, now);
}

void TTimerApplication::ShowView() {
  window_->Show(state_.View());
  tray_->Menu.Show(state_.View(), window_->Shown());
}

// An alarm raises the alert once, beside the sound. The warning goes before its action comes; as it
// appears it is heard once, where there is a sound to ring with, and told in the tray.
void TTimerApplication::CarryOutTick(const TTickResult& tick) {
  const TTimerView view = state_.View();
  if (tick.AlarmStarted) window_->Alert();
  if (const std::optional<std::string> appeared = warning_.Show(tick.Warning)) {
    sound_.Chime();
    tray_->Notify(WarningNotice(view.Mode, view.Hours, view.Minutes, *appeared));
  }
  switch (tick.Alarm) {
    case TAlarmAction::Ring:
      window_->RestoreMainForm();
      if (tick.AlarmStarted) sound_.StartRing();
      sound_.Play();
      if (tick.AlarmStarted) tray_->Notify(TimeUpNotice(view.Mode, view.Hours, view.Minutes));
      break;
    case TAlarmAction::EndAction:
      endRunner_.CarryOut(tick.Action);
      break;
    case TAlarmAction::None:
      break;
  }
  if (tick.BlinkSetTime) window_->BlinkSetTime();
}

void TTimerApplication::FollowPower(const TTimeOfDay& timeOfDay, int64_t monotonic) {
  power_.Follow(state_.Power(timeOfDay, monotonic));
}

void TTimerApplication::MakeSettingsWindow() {
  settingsWindow_.reset();
  settingsWindow_ = std::make_unique<TSettingsWindow>(nullptr, settingsHost_);
  tray_->Answers = true;
}

void TTimerApplication::ShowOptionsInSettingsWindow(const TOutcome& outcome) {
  if (!settingsWindow_) return;
  if (outcome.ModeOption) settingsWindow_->ShowTimerModeOption(*outcome.ModeOption == TTimerMode::Countdown);
  if (outcome.PowerOffOption) settingsWindow_->ShowPowerOffOption(*outcome.PowerOffOption);
}
