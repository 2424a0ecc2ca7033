// The engine: once a second, show the count or the time of day and decide whether the alarm is due.
#include "framework/base/Convert.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/Clock.h"
#include "timer/core/TimeFormat.h"
#include "timer/settings/Settings.h"

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

int SecondOfDay(const TTimeOfDay& t) { return t.Hour * 3600 + t.Minute * 60 + t.Second; }

std::string TimeOfDayText(const TTimeOfDay& t) { return TimeToStr(t.Hour, t.Minute, t.Second); }

// Whole seconds up to the end, so a tick anywhere within a second shows that second.
int32_t SecondsLeft(int64_t end, int64_t now) {
  const int64_t left = end - now;
  return left <= 0 ? 0 : static_cast<int32_t>((left + 999) / 1000);
}

}  // namespace

std::string TForm1::ShowNormal(int number) {
  return number < 10 ? std::string("0").append(IntToStr(number)) : IntToStr(number);
}

void TForm1::ShowTime(const std::string& text) {
  HMS->SetCaption(text);
  HMSShadow->SetCaption(text);
}

void TForm1::SetDigitsVisible(bool visible) {
  Hours->SetVisible(visible);
  HoursShadow->SetVisible(visible);
  Minutes->SetVisible(visible);
  MinutesShadow->SetVisible(visible);
}

// The count runs against the monotonic clock, so a late, merged or missing tick (a busy second, a
// sleeping machine) never makes it late: each tick shows the seconds left to the end, and the first
// tick at or after the end rings. With a tick every second, N seconds set still reach 00:00:00 at
// tick N + 1.
//
// The tray tip follows: the count while it runs, the set time while the alarm clock waits for it, the
// bare title once the time is up or nothing runs.
void TForm1::Timer1Timer(TObject*) {
  const TTickReading now{CurrentTimeOfDay(), MonotonicMilliseconds()};
  std::string tipTime;
  if (Switch->Down()) {
    if (TimerMode) {
      // A count taken over from the alarm clock starts now.
      if (!countdownEnd_) countdownEnd_ = now.Monotonic + int64_t{TimeLeft} * 1000;
      TimeLeft = SecondsLeft(*countdownEnd_, now.Monotonic);
      const std::string count = ShowNormal(TimeLeft / 3600) + ":" + ShowNormal((TimeLeft / 60) % 60) + ":" +
                                ShowNormal(TimeLeft % 60);
      ShowTime(count);
      if (TimeLeft == 0)
        Alarma();
      else
        tipTime = count;
      --TimeLeft;
    }
    if (!TimerMode) {
      countdownEnd_.reset();
      if (TimeLeft == 1) Alarma();  // still ringing
      ShowTime(TimeOfDayText(now.TimeOfDay));
      if (SetTimeReached(now)) Alarma();
      SetDigitsVisible(!Hours->Visible());
      if (TimeLeft != 1) tipTime = TimeToStr(StrToInt(Hours->Caption()), StrToInt(Minutes->Caption()), 0);
    }
  }
  // Tested afresh: a power-off above put the switch up and shows the time of day at once.
  if (!Switch->Down()) {
    countdownEnd_.reset();
    ShowTime(TimeOfDayText(now.TimeOfDay));
    tipTime.clear();
  }
  previousTick_ = now;
  FollowPower(now.Monotonic);
  SetTrayTip(tipTime.empty() ? kTrayTitle : kTrayTitle + (" " + tipTime));
}

// The set minute has come when the seconds of the day that passed since the previous tick include
// hh:mm:00: a skipped or late tick loses no alarm, and a tick across midnight counts the seconds on
// both sides. A time of day that moved further than the real time did was set by hand: like the
// first tick, which has nothing before it, it counts only when it falls within that very second.
bool TForm1::SetTimeReached(const TTickReading& now) const {
  const int target = StrToInt(Hours->Caption()) * 3600 + StrToInt(Minutes->Caption()) * 60;
  if (target >= kSecondsPerDay) return false;  // hours 24 to 99 never come
  const int second = SecondOfDay(now.TimeOfDay);
  int passed = 0;
  if (previousTick_) {
    passed = (second - SecondOfDay(previousTick_->TimeOfDay) + kSecondsPerDay) % kSecondsPerDay;
    // Whole seconds of the day against milliseconds: allow a second either way.
    if (int64_t{passed} * 1000 > now.Monotonic - previousTick_->Monotonic + 2000) passed = 0;
  }
  if (passed == 0) return second == target;
  return (second - target + kSecondsPerDay) % kSecondsPerDay < passed;
}

// The settings are read afresh at every alarm, so a change in the settings window counts at the next one.
void TForm1::Alarma() {
  if (PowerOffWithoutSound || ReadSetting(SettingsFile, Setting::ShutDown)) {
    (void)LocalShutdown(true, ReadSetting(SettingsFile, Setting::LightShutdown));
    Switch->SetDown(false);
    return;
  }
  RestoreMainForm();
  PlayAlarmSound();
  TimeLeft = 1;
}
