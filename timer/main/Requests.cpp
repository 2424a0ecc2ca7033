// Requests from the command line and from later starts, and the timer's dealings with sleep.
#include "timer/app/Board.h"
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/Options.h"
#include "timer/settings/Settings.h"

void TMainWindow::Perform(const TRequest& request) {
  using K = TRequest::TKind;
  switch (request.Kind) {
    case K::Countdown:
    case K::Alarm:
      SetTimerModeOption(request.Kind == K::Countdown);
      if (request.Ending) {
        // As the settings window would choose it: the words say what every later end does too.
        if (!request.Ending->Ring)
          WriteSetting(SettingsFile, Setting::EndAction, EndActionWord(request.Ending->Action));
        SetPowerOffOption(!request.Ending->Ring);
      }
      ShowOptionsOn();  // the power-off switch as the file has it, before the count is armed
      Core.SetTime(request.Hours, request.Minutes, MonotonicMilliseconds());
      ShowSetTime();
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
    case K::Pause:
      (void)Core.Pause(MonotonicMilliseconds());
      break;
    case K::Resume:
      (void)Core.Resume(MonotonicMilliseconds());
      break;
    case K::Snooze:
      (void)Core.Snooze(ReadSnoozeMinutes(SettingsFile), MonotonicMilliseconds());
      break;
    case K::AddTime:
      // Added to nothing, the time is a countdown of its own.
      if (!Core.AddTime(request.Hours * 60 + request.Minutes, MonotonicMilliseconds()) && !Core.Running())
        return Perform(TRequest{K::Countdown, request.Hours, request.Minutes});
      break;
    case K::Exit:
      // As the tray menu's exit item: the window goes, and with it the program; nothing is left to show.
      ExitItemClick(nullptr);
      return;
  }
  // The display and the tray tip follow at once, not at the next second.
  SecondTimerTick(nullptr);
}

void TMainWindow::WMCopyData(TMessage& message) {
  const std::optional<TRequest> request = ReceivedRequest(message.LParam, HandOverKey);
  if (request) Perform(*request);
  message.Result = request.has_value();
}

void TMainWindow::WMPowerBroadcast(TMessage& message) {
  if (message.WParam == PBT_APMRESUMEAUTOMATIC || message.WParam == PBT_APMRESUMESUSPEND)
    SecondTimerTick(nullptr);
  message.Result = TRUE;
}

// The power-off option as its switch mirrors it: the tick reads the settings file only when the alarm
// is due.
void TMainWindow::FollowPower(int64_t monotonic) {
  power_.Follow(PlanPower(ActivityOf(Core, PowerOffSwitch->Down(), monotonic)));
}
