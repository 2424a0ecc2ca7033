// The main window's second: the timer's tick at both clocks, drawn, and its alarm carried out.
#include "timer/core/TimeFormat.h"
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Settings.h"

void TMainWindow::ShowTime(const std::string& text) {
  HMS->SetCaption(text);
  HMSShadow->SetCaption(text);
}

void TMainWindow::SetDigitsVisible(bool visible) {
  Hours->SetVisible(visible);
  HoursShadow->SetVisible(visible);
  Minutes->SetVisible(visible);
  MinutesShadow->SetVisible(visible);
}

void TMainWindow::ShowSetTime() {
  for (TVsLabel* label : {Hours, HoursShadow}) label->SetCaption(TwoDigits(Core.Hours()));
  for (TVsLabel* label : {Minutes, MinutesShadow}) label->SetCaption(TwoDigits(Core.Minutes()));
}

void TMainWindow::SecondTimerTick(TObject*) {
  const int64_t now = MonotonicMilliseconds();
  ApplyTick(
      Core.Tick(CurrentTimeOfDay(), now, [this] { return ReadSetting(SettingsFile, Setting::ShutDown); }));
  FollowPower(now);
}

void TMainWindow::ApplyTick(const TTickResult& tick) {
  switch (tick.Alarm) {
    case TAlarmAction::Ring:
      RestoreMainForm();
      PlayAlarmSound();
      break;
    case TAlarmAction::PowerOff:
      (void)LocalShutdown(true, ReadSetting(SettingsFile, Setting::LightShutdown));
      Switch->SetDown(false);
      break;
    case TAlarmAction::None:
      break;
  }
  ShowTime(tick.Display);
  if (tick.BlinkSetTime) SetDigitsVisible(!Hours->Visible());
  SetTrayTip(Core.TrayTip());
}
