// The main window's second: the timer's tick at both clocks, drawn, and its alarm carried out.
#include "timer/core/Notice.h"
#include "timer/core/TimeFormat.h"
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/Settings.h"

// A screen reader hears the time shown only when it changes.
void TMainWindow::ShowTime(const std::string& text) {
  if (text == HMS->Caption()) return;
  HMS->SetCaption(text);
  HMSShadow->SetCaption(text);
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, HMS);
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
  ApplyTick(Core.Tick(CurrentTimeOfDay(), now, [this] { return ReadEndPlan(SettingsFile); }));
  FollowPower(now);
}

// An alarm raises the alert once, beside the sound, so that a screen reader announces it. The warning
// goes before its action comes.
void TMainWindow::ApplyTick(const TTickResult& tick) {
  if (tick.AlarmStarted) NotifyAccessibleEvent(EVENT_SYSTEM_ALERT, nullptr);
  ShowWarning(tick.Warning);
  // The core went idle: after an action, or a warning cancelled.
  if (!Core.Running() && Switch->Down()) Switch->SetDown(false);
  switch (tick.Alarm) {
    case TAlarmAction::Ring:
      RestoreMainForm();
      if (tick.AlarmStarted) risingStep_ = ReadSetting(SettingsFile, Setting::SoundRising) ? 0 : kRisingSteps;
      PlayAlarmSound();
      if (tick.AlarmStarted) Notify(TimeUpNotice(Core.Mode(), Core.Hours(), Core.Minutes()));
      break;
    case TAlarmAction::EndAction:
      CarryOut(tick.Action);
      break;
    case TAlarmAction::None:
      break;
  }
  ShowTime(tick.Display);
  if (tick.BlinkSetTime) SetDigitsVisible(!Hours->Visible());
  SetTrayTip(Core.TrayTip());
}
