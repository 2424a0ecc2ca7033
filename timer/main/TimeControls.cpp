// Setting the time with the hot areas and the step buttons, starting and stopping with the switch,
// and the two option switches: each is a command to the application, which hands the view back.
#include "timer/main/MainWindow.h"

namespace {

constexpr UINT kRepeatInterval = 200;

}  // namespace

void TMainWindow::HoursButtonClick(TObject*) {
  OnCommand(Command::SelectField(TTimeField::Hours));
  NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, HoursButton);
}

void TMainWindow::MinutesButtonClick(TObject*) {
  OnCommand(Command::SelectField(TTimeField::Minutes));
  NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, MinutesButton);
}

void TMainWindow::Step(int delta) { OnCommand(Command::Step(delta, view_.Field)); }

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
void TMainWindow::SwitchClick(TObject*) { OnCommand(Command::Switch(Switch->Down())); }

void TMainWindow::PowerOffSwitchClick(TObject*) { OnCommand(Command::PowerOff(PowerOffSwitch->Down())); }

void TMainWindow::TimerModeSwitchClick(TObject*) {
  OnCommand(Command::Mode(TimerModeSwitch->Down() ? TTimerMode::Countdown : TTimerMode::AlarmClock));
}

void TMainWindow::FormActivate(TObject*) { OnCommand(Command::WindowActivated()); }
