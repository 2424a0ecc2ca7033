// Requests from the command line and from later starts, and the engine's dealings with sleep.
#include "framework/base/Convert.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/settings/Options.h"

void TForm1::Perform(const TRequest& request) {
  using K = TRequest::TKind;
  switch (request.Kind) {
    case K::Countdown:
    case K::Alarm:
      SetTimerModeOption(request.Kind == K::Countdown);
      ShowOptionsOn();  // the power-off switch as the file has it, before the count is armed
      SetCaptionPair(Hours, HoursShadow, ShowNormal(request.Hours));
      SetCaptionPair(Minutes, MinutesShadow, ShowNormal(request.Minutes));
      Switch->SetDown(true);
      SwitchClick(Switch);
      RestoreMainForm();
      break;
    case K::Stop:
      if (Switch->Down()) {
        Switch->SetDown(false);
        SwitchClick(Switch);
      }
      break;
    case K::Show:
      RestoreMainForm();
      break;
  }
  // The display and the tray tip follow at once, not at the next second.
  Timer1Timer(nullptr);
}

void TForm1::WMCopyData(TMessage& message) {
  const std::optional<TRequest> request = ReceivedRequest(message.LParam, HandOverKey);
  if (request) Perform(*request);
  message.Result = request.has_value();
}

void TForm1::WMPowerBroadcast(TMessage& message) {
  if (message.WParam == PBT_APMRESUMEAUTOMATIC || message.WParam == PBT_APMRESUMESUSPEND)
    Timer1Timer(nullptr);
  message.Result = TRUE;
}

// The power-off option as the switch M1 mirrors it: the tick reads the settings file only when the
// alarm is due.
TTimerActivity TForm1::Activity(int64_t monotonic) const {
  using K = TTimerActivity::TKind;
  if (!Switch->Down()) return {K::Idle};
  const bool powerOff = PowerOffWithoutSound || M1->Down();
  if (TimerMode) {
    // A count taken over from the alarm clock starts at the next tick.
    if (!countdownEnd_) return {K::Idle};
    if (*countdownEnd_ <= monotonic) return {K::Ringing};
    return {K::Counting, powerOff, *countdownEnd_};
  }
  if (TimeLeft == 1) return {K::Ringing};
  return {K::Armed, powerOff, 0, StrToInt(Hours->Caption()), StrToInt(Minutes->Caption())};
}

void TForm1::FollowPower(int64_t monotonic) { power_.Follow(Activity(monotonic)); }
