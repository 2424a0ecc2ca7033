// Setting the time with the hot areas and the step buttons, starting and stopping with the switch,
// and the two option switches: each forwards to the timer's state and draws it again.
#include "timer/core/TimerCore.h"
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Options.h"
#include "timer/settings/Settings.h"

namespace {

constexpr UINT kRepeatInterval = 200;

}  // namespace

void TMainWindow::HoursButtonClick(TObject*) {
  Hours->SetVisible(true);
  HoursShadow->SetVisible(true);
  Minutes->SetVisible(false);
  MinutesShadow->SetVisible(false);
  Core.SelectField(TTimeField::Hours);
  NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, HoursButton);
}

void TMainWindow::MinutesButtonClick(TObject*) {
  Minutes->SetVisible(true);
  MinutesShadow->SetVisible(true);
  Hours->SetVisible(false);
  HoursShadow->SetVisible(false);
  Core.SelectField(TTimeField::Minutes);
  NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, MinutesButton);
}

void TMainWindow::Step(int delta) {
  const int64_t now = MonotonicMilliseconds();
  Core.Step(delta, now);
  ShowSetTime();
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE,
                        Core.Field() == TTimeField::Hours ? HoursButton : MinutesButton);
  FollowPower(now);
}

void TMainWindow::UpClick(TObject*) { Step(+1); }

void TMainWindow::DownClick(TObject*) { Step(-1); }

// Any mouse button starts the auto-repeat; the step timer is the shared fast timer, taken over here.
void TMainWindow::StartRepeat(void (TMainWindow::*step)(TObject*)) {
  AnimTimer->SetEnabled(true);
  AnimTimer->SetInterval(kRepeatInterval);
  AnimTimer->SetOnTimer([this, step](TObject* sender) { (this->*step)(sender); });
}

// The handler stays assigned: the next user of the timer assigns its own.
void TMainWindow::StopRepeat() {
  AnimTimer->SetEnabled(false);
  AnimTimer->SetInterval(1);
}

void TMainWindow::UpMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  StartRepeat(&TMainWindow::UpClick);
}

void TMainWindow::UpMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }

void TMainWindow::DownMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  StartRepeat(&TMainWindow::DownClick);
}

void TMainWindow::DownMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }

// The switch button has already changed when its click comes: its new position is the user's input.
void TMainWindow::SwitchClick(TObject*) {
  const int64_t now = MonotonicMilliseconds();
  Core.Switch(Switch->Down(), now);
  SetDigitsVisible(false);
  NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, Switch);
  FollowPower(now);
  if (Switch->Down()) RememberStartedTime();
}

void TMainWindow::PowerOffSwitchClick(TObject*) {
  NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, PowerOffSwitch);
  SetPowerOffOption(PowerOffSwitch->Down());
}

void TMainWindow::TimerModeSwitchClick(TObject*) {
  NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, TimerModeSwitch);
  SetTimerModeOption(TimerModeSwitch->Down());
}

// Never up: a switch the user put down stays down.
void TMainWindow::ShowOptionsOn() {
  if (Core.PowerOffForced() || ReadSetting(SettingsFile, Setting::ShutDown)) PowerOffSwitch->SetDown(true);
  if (ReadSetting(SettingsFile, Setting::AsTimer)) TimerModeSwitch->SetDown(true);
}

void TMainWindow::FormActivate(TObject*) {
  SetDigitsVisible(false);
  ShowOptionsOn();
}
