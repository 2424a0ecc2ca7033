// Setting the time with the hot areas and the step buttons, starting and stopping with the switch,
// and the two option switches.
#include "framework/base/Convert.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/Clock.h"
#include "timer/settings/Options.h"
#include "timer/settings/Settings.h"

namespace {

constexpr UINT kRepeatInterval = 200;

}  // namespace

void TForm1::SetCaptionPair(TVsLabel* label, TVsLabel* shadow, const std::string& caption) {
  label->SetCaption(caption);
  shadow->SetCaption(caption);
}

void TForm1::ComputeTimeLeft() {
  TimeLeft = StrToInt(Hours->Caption()) * 3600 + StrToInt(Minutes->Caption()) * 60;
  const int64_t now = MonotonicMilliseconds();
  countdownEnd_ = now + int64_t{TimeLeft} * 1000;
  FollowPower(now);
}

void TForm1::HoursButtonClick(TObject*) {
  Hours->SetVisible(true);
  HoursShadow->SetVisible(true);
  Minutes->SetVisible(false);
  MinutesShadow->SetVisible(false);
  SelectTimeField(true);
}

void TForm1::MinutesButtonClick(TObject*) {
  Minutes->SetVisible(true);
  MinutesShadow->SetVisible(true);
  Hours->SetVisible(false);
  HoursShadow->SetVisible(false);
  SelectTimeField(false);
}

// A step always recomputes the count, so it restarts a countdown, moves an armed alarm and ends a ringing
// one.
void TForm1::Step(int delta) {
  const bool hours = HoursSelected();
  TVsLabel* label = hours ? Hours : Minutes;
  const int top = hours ? 99 : 59;
  int n = StrToInt(label->Caption());
  if (delta > 0)
    n = n == top ? 0 : n < top ? n + 1 : n;
  else
    n = n == 0 ? top : n > 0 ? n - 1 : n;
  SetCaptionPair(label, hours ? HoursShadow : MinutesShadow, ShowNormal(n));
  ComputeTimeLeft();
}

void TForm1::UpClick(TObject*) { Step(+1); }

void TForm1::DownClick(TObject*) { Step(-1); }

// Any mouse button starts the auto-repeat; the step timer is the shared fast timer, taken over here.
void TForm1::StartRepeat(void (TForm1::*step)(TObject*)) {
  AnimTimer->SetEnabled(true);
  AnimTimer->SetInterval(kRepeatInterval);
  AnimTimer->SetOnTimer([this, step](TObject* sender) { (this->*step)(sender); });
}

// The handler stays assigned: the next user of the timer assigns its own.
void TForm1::StopRepeat() {
  AnimTimer->SetEnabled(false);
  AnimTimer->SetInterval(1);
}

void TForm1::UpMouseDown(TObject*, TMouseButton, TShiftState, int, int) { StartRepeat(&TForm1::UpClick); }

void TForm1::UpMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }

void TForm1::DownMouseDown(TObject*, TMouseButton, TShiftState, int, int) { StartRepeat(&TForm1::DownClick); }

void TForm1::DownMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }

void TForm1::SwitchClick(TObject*) {
  ComputeTimeLeft();
  SetDigitsVisible(false);
}

void TForm1::M1Click(TObject*) { SetPowerOffOption(M1->Down()); }

void TForm1::M2Click(TObject*) { SetTimerModeOption(M2->Down()); }

// Never up: a switch the user put down stays down.
void TForm1::ShowOptionsOn() {
  if (PowerOffWithoutSound || ReadSetting(SettingsFile, Setting::ShutDown)) M1->SetDown(true);
  if (ReadSetting(SettingsFile, Setting::AsTimer)) M2->SetDown(true);
}

void TForm1::FormActivate(TObject*) {
  SetDigitsVisible(false);
  ShowOptionsOn();
}
