// The countdown and the alarm clock tick by tick.
#include "TimerCore.h"

#include <algorithm>

#include "timer/core/TimeFormat.h"

namespace {

constexpr int kSecondsPerDay = 24 * 3600;
// The display's longest count, 99:59:59: added time stops there.
constexpr int64_t kLongestCount = (int64_t{100} * 3600 - 1) * 1000;
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHalfDay = int64_t{kSecondsPerDay} * 1000 / 2;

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
  if (paused_) count_ = SecondsLeft(pausedLeft_, 0);
  paused_ = false;
  warningShown_ = false;
  end_.reset();
  plan_.reset();
}

void TTimerCore::Step(int delta, TTimeField field, int64_t monotonicNow) {
  int& value = field == TTimeField::Hours ? hours_ : minutes_;
  const int top = field == TTimeField::Hours ? kMaxHours : kMaxMinutes;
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
  end_ = monotonicNow + int64_t{count_} * 1000;
  // The alarm clock finds its own end from the time of day.
  if (mode_ == TTimerMode::AlarmClock || !running_) end_.reset();
  ringing_ = false;
  paused_ = false;
  warningShown_ = false;
  plan_.reset();
}

bool TTimerCore::Pause(int64_t monotonicNow) {
  if (!running_ || ringing_ || paused_ || mode_ != TTimerMode::Countdown) return false;
  const int64_t end = end_.value_or(monotonicNow + int64_t{count_} * 1000);
  pausedLeft_ = std::max<int64_t>(end - monotonicNow, 0);
  paused_ = true;
  warningShown_ = false;
  end_.reset();
  plan_.reset();
  return true;
}

bool TTimerCore::Resume(int64_t monotonicNow) {
  if (!paused_) return false;
  paused_ = false;
  end_ = monotonicNow + pausedLeft_;
  return true;
}

void TTimerCore::CountAgain(int minutes, int64_t monotonicNow) {
  ringing_ = false;
  paused_ = false;
  warningShown_ = false;
  end_ = monotonicNow + std::min(minutes * kMinute, kLongestCount);
  plan_.reset();
}

bool TTimerCore::Snooze(int minutes, int64_t monotonicNow) {
  if (!ringing_) return false;
  CountAgain(minutes, monotonicNow);
  return true;
}

bool TTimerCore::AddTime(int minutes, int64_t monotonicNow) {
  if (!CanAddTime()) return false;  // idle, or the alarm clock waiting for its time of day
  const int64_t added = minutes * kMinute;
  if (ringing_) {
    CountAgain(minutes, monotonicNow);
  } else if (paused_) {
    pausedLeft_ = std::min(pausedLeft_ + added, kLongestCount);
  } else if (end_) {
    end_ = std::min(*end_ + added, monotonicNow + kLongestCount);
    plan_.reset();
  } else {
    count_ = static_cast<int>(std::min(int64_t{count_} * 1000 + added, kLongestCount) / 1000);
  }
  return true;
}

bool TTimerCore::AnswerWarning(TWarningAnswer answer, int64_t monotonicNow) {
  if (!warningShown_ || !end_) return false;
  switch (answer) {
    case TWarningAnswer::Cancel:
      Switch(false, monotonicNow);
      break;
    case TWarningAnswer::PostponeShort:
    case TWarningAnswer::PostponeLong:
      end_ =
          *end_ +
          (answer == TWarningAnswer::PostponeShort ? kShortPostponeMinutes : kLongPostponeMinutes) * kMinute;
      warningShown_ = false;
      plan_.reset();
      break;
    case TWarningAnswer::Now:
      // The warning was shown: the next tick carries the action out.
      end_ = monotonicNow;
      break;
  }
  return true;
}

namespace {

bool Acts(const TEndPlan& plan, bool forced) { return forced || plan.ActInsteadOfRinging; }

TEndPlan Asked(const std::function<TEndPlan()>& endPlan) {
  TEndPlan plan = endPlan();
  plan.WarningSeconds = std::clamp(plan.WarningSeconds, 0, kLongestWarningSeconds);
  return plan;
}

}  // namespace

std::optional<TEndPlan> TTimerCore::PlanNear(int secondsLeft, const std::function<TEndPlan()>& endPlan) {
  const bool ask = secondsLeft == 0 || (!plan_ && secondsLeft <= kLongestWarningSeconds) ||
                   (plan_ && secondsLeft <= plan_->WarningSeconds);
  if (ask) plan_ = Asked(endPlan);
  return plan_;
}

std::optional<TWarning> TTimerCore::WarningAt(int secondsLeft, const std::optional<TEndPlan>& plan) const {
  if (!plan || !Acts(*plan, powerOffForced_) || plan->WarningSeconds == 0 ||
      secondsLeft > plan->WarningSeconds)
    return std::nullopt;
  return TWarning{plan->Action, secondsLeft};
}

// An action never comes unannounced: where its warning was not shown (a tick late across the whole
// warning, a sleeping machine, the option switched on while ringing), the whole warning comes first.
void TTimerCore::EndCame(int64_t monotonic, const TEndPlan& plan, TTickResult& result) {
  if (Acts(plan, powerOffForced_) && plan.WarningSeconds > 0 && !warningShown_) {
    ringing_ = false;
    end_ = monotonic + int64_t{plan.WarningSeconds} * 1000;
    result.Warning = TWarning{plan.Action, plan.WarningSeconds};
    return;
  }
  if (Acts(plan, powerOffForced_)) {
    running_ = false;
    ringing_ = false;
    result.Alarm = TAlarmAction::EndAction;
    result.Action = plan.Action;
    return;
  }
  ringing_ = true;
  result.Alarm = TAlarmAction::Ring;
}

int TTimerCore::CountToEnd(int64_t monotonic, const std::function<TEndPlan()>& endPlan, TTickResult& result) {
  const int left = SecondsLeft(*end_, monotonic);
  const std::optional<TEndPlan> plan = PlanNear(left, endPlan);
  if (left == 0)
    EndCame(monotonic, *plan, result);
  else
    result.Warning = WarningAt(left, plan);
  return running_ && end_ ? SecondsLeft(*end_, monotonic) : 0;
}

// The count runs against the monotonic clock, so a late, merged or missing tick (a busy second, a
// sleeping machine) never makes it late: each tick shows the seconds left to the end, and the first
// tick at or after the end rings, and every tick after it while the switch stays on. With a tick
// every second, N seconds set still reach 00:00:00 at tick N + 1.
//
// The tray tip follows: the count while it runs, the set time while the alarm clock waits for it,
// nothing once the time is up or nothing runs.
TTickResult TTimerCore::Tick(const TTimeOfDay& timeOfDay, int64_t monotonic,
                             const std::function<TEndPlan()>& endPlan) {
  const TReading now{timeOfDay, monotonic};
  const bool wasRinging = ringing_;
  TTickResult result;
  TTipTime tip;
  if (running_ && mode_ == TTimerMode::Countdown && paused_) {
    result.Display = CountText(SecondsLeft(pausedLeft_, 0));
    tip = {result.Display, true};
  } else if (running_ && mode_ == TTimerMode::Countdown) {
    // A count taken over from the alarm clock starts now.
    if (!end_) end_ = now.Monotonic + int64_t{count_} * 1000;
    const int left = CountToEnd(now.Monotonic, endPlan, result);
    result.Display = CountText(left);
    if (!ringing_ && running_) tip.Time = result.Display;
    count_ = std::max(left - 1, 0);
  } else if (running_) {
    result.Display = TimeOfDayText(now.TimeOfDay);
    result.BlinkSetTime = true;
    if (ringing_) {
      EndCame(now.Monotonic, Asked(endPlan), result);
    } else if (end_) {
      const int left = CountToEnd(now.Monotonic, endPlan, result);
      if (running_ && !ringing_) tip.Time = CountText(left);
    } else if (SetTimeReached(now)) {
      EndCame(now.Monotonic, *PlanNear(0, endPlan), result);
    } else if (const int target = SetSeconds(); target < kSecondsPerDay) {
      const int until = (target - SecondOfDay(now.TimeOfDay) + kSecondsPerDay) % kSecondsPerDay;
      if (until <= kLongestWarningSeconds) {
        result.Warning = WarningAt(until, PlanNear(until, endPlan));
        // The alarm clock's end is fixed from here on: postponing moves it, the clock no longer does.
        if (result.Warning) end_ = now.Monotonic + int64_t{until} * 1000;
      }
    }
    if (running_ && !ringing_ && !end_) tip.Time = TimeToStr(hours_, minutes_, 0);
  }
  // Tested afresh: an action above switched the timer off, and the time of day shows at once.
  if (!running_) {
    end_.reset();
    result.Display = TimeOfDayText(now.TimeOfDay);
    result.BlinkSetTime = false;
    tip = {};
  }
  previousTick_ = now;
  warningShown_ = result.Warning.has_value();
  result.AlarmStarted = result.Alarm != TAlarmAction::None && !wasRinging;
  tip_ = tip;
  return result;
}

// The set minute has come when the seconds of the day that passed since the previous tick include
// hh:mm:00: a skipped or late tick loses no alarm, a tick across midnight counts the seconds on both
// sides, and a clock put forward (summer time, a time sync, by hand) passes the minutes it skips. The
// time of day alone cannot tell a clock put back from one put forward by the rest of the day; the real
// time that passed can: of the two jumps, the shorter is taken. A clock put back passes no minute, so
// it never rings as if a day had gone by: like the first tick, which has nothing before it, it counts
// only when it falls within that very second.
bool TTimerCore::SetTimeReached(const TReading& now) const {
  const int target = SetSeconds();
  if (target >= kSecondsPerDay) return false;  // hours 24 to 99 never come
  const int second = SecondOfDay(now.TimeOfDay);
  int passed = 0;
  if (previousTick_) {
    passed = (second - SecondOfDay(previousTick_->TimeOfDay) + kSecondsPerDay) % kSecondsPerDay;
    const int64_t aheadOfRealTime = int64_t{passed} * 1000 - (now.Monotonic - previousTick_->Monotonic);
    if (aheadOfRealTime > kHalfDay) passed = 0;  // put back
  }
  if (passed == 0) return second == target;
  return (second - target + kSecondsPerDay) % kSecondsPerDay < passed;
}
