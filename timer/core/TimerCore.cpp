// The countdown and the alarm clock tick by tick.
#include "TimerCore.h"

#include <algorithm>

#include "timer/core/TimeFormat.h"

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

int SecondOfDay(const TTimeOfDay& t) { return t.Hour * 3600 + t.Minute * 60 + t.Second; }

std::string TimeOfDayText(const TTimeOfDay& t) { return TimeToStr(t.Hour, t.Minute, t.Second); }

std::string CountText(int seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits((seconds / 60) % 60) + ":" + TwoDigits(seconds % 60);
}

// Whole seconds up to the end, so a tick anywhere within a second shows that second.
int SecondsLeft(int64_t end, int64_t now) {
  const int64_t left = end - now;
  return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

}  // namespace

void TTimerCore::SetMode(TTimerMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  ringing_ = false;
}

void TTimerCore::Step(int delta, int64_t monotonicNow) {
  int& value = field_ == TTimeField::Hours ? hours_ : minutes_;
  const int top = field_ == TTimeField::Hours ? kMaxHours : kMaxMinutes;
  value = (value + (delta > 0 ? 1 : top)) % (top + 1);
  Restart(monotonicNow);
}

void TTimerCore::SetTime(int hours, int minutes, int64_t monotonicNow) {
  hours_ = std::clamp(hours, 0, kMaxHours);
  minutes_ = std::clamp(minutes, 0, kMaxMinutes);
  Restart(monotonicNow);
}

void TTimerCore::Switch(bool on, int64_t monotonicNow) {
  running_ = on;
  Restart(monotonicNow);
}

void TTimerCore::Restart(int64_t monotonicNow) {
  count_ = SetSeconds();
  countdownEnd_ = monotonicNow + int64_t{count_} * 1000;
  ringing_ = false;
}

// The settings are asked at every alarm, so a change of the power-off option counts at the next one.
TAlarmAction TTimerCore::Alarm(const std::function<bool()>& powerOffChosen) {
  if (powerOffForced_ || powerOffChosen()) {
    running_ = false;
    ringing_ = false;
    return TAlarmAction::PowerOff;
  }
  ringing_ = true;
  return TAlarmAction::Ring;
}

// The count runs against the monotonic clock, so a late, merged or missing tick (a busy second, a
// sleeping machine) never makes it late: each tick shows the seconds left to the end, and the first
// tick at or after the end rings, and every tick after it while the switch stays on. With a tick
// every second, N seconds set still reach 00:00:00 at tick N + 1.
//
// The tray tip follows: the count while it runs, the set time while the alarm clock waits for it, the
// bare title once the time is up or nothing runs.
TTickResult TTimerCore::Tick(const TTimeOfDay& timeOfDay, int64_t monotonic,
                             const std::function<bool()>& powerOffChosen) {
  const TReading now{timeOfDay, monotonic};
  const bool wasRinging = ringing_;
  TTickResult result;
  std::string tipTime;
  if (running_ && mode_ == TTimerMode::Countdown) {
    // A count taken over from the alarm clock starts now.
    if (!countdownEnd_) countdownEnd_ = now.Monotonic + int64_t{count_} * 1000;
    const int left = SecondsLeft(*countdownEnd_, now.Monotonic);
    result.Display = CountText(left);
    if (left == 0)
      result.Alarm = Alarm(powerOffChosen);
    else
      tipTime = result.Display;
    count_ = std::max(left - 1, 0);
  } else if (running_) {
    countdownEnd_.reset();
    result.Display = TimeOfDayText(now.TimeOfDay);
    if (ringing_ || SetTimeReached(now)) result.Alarm = Alarm(powerOffChosen);
    result.BlinkSetTime = true;
    if (!ringing_) tipTime = TimeToStr(hours_, minutes_, 0);
  }
  // Tested afresh: a power-off above switched the timer off, and the time of day shows at once.
  if (!running_) {
    countdownEnd_.reset();
    result.Display = TimeOfDayText(now.TimeOfDay);
    tipTime.clear();
  }
  previousTick_ = now;
  result.AlarmStarted = result.Alarm != TAlarmAction::None && !wasRinging;
  trayTip_ = tipTime.empty() ? kTrayTitle : kTrayTitle + (" " + tipTime);
  return result;
}

// The set minute has come when the seconds of the day that passed since the previous tick include
// hh:mm:00: a skipped or late tick loses no alarm, and a tick across midnight counts the seconds on
// both sides. A time of day that moved further than the real time did was set by hand: like the
// first tick, which has nothing before it, it counts only when it falls within that very second.
bool TTimerCore::SetTimeReached(const TReading& now) const {
  const int target = SetSeconds();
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
