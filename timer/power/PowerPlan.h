// Sleep and the timer: what the system is asked while the timer runs, so that no alarm is slept
// through. A countdown or an alarm time that ends in a power-off keeps the system from sleeping on its
// own (the screen may still turn off); one that rings asks the system to wake the computer at its end.
// Nothing is asked while the timer is idle or ringing. No windows.h here: the decisions are tested
// natively, against calls recorded instead of made.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "timer/core/TimeOfDay.h"

// When the system is to wake the computer.
struct TWake {
  enum class TKind {
    // At a point of the monotonic clock: the end of a countdown.
    AtMonotonic,
    // At the next Hour:Minute:00 of the local time of day: the alarm clock.
    AtTimeOfDay,
  };
  TKind Kind = TKind::AtMonotonic;
  int64_t Monotonic = 0;
  int Hour = 0;
  int Minute = 0;

  bool operator==(const TWake&) const = default;
};

struct TPowerPlan {
  bool KeepAwake = false;
  std::optional<TWake> Wake;

  bool operator==(const TPowerPlan&) const = default;
};

// What the timer is doing, as far as sleep is concerned.
struct TTimerActivity {
  enum class TKind { Idle, Counting, Armed, Ringing };
  TKind Kind = TKind::Idle;
  // The alarm, when due, powers the computer off instead of ringing.
  bool PowerOff = false;
  // Counting: the end of the count on the monotonic clock.
  int64_t CountdownEnd = 0;
  // Armed: the set time (hours up to 99 can be set; 24 and more never come).
  int Hour = 0;
  int Minute = 0;
};

TPowerPlan PlanPower(const TTimerActivity& activity);
// Over several timers: awake while any one needs it, woken at the earliest of their wake-ups, as far
// from the clocks' readings now (a tie goes to the first).
TPowerPlan PlanPower(const std::vector<TTimerActivity>& activities, const TTimeOfDay& timeOfDay,
                     int64_t monotonic);

// The system's power calls, behind a seam.
class TPowerCalls {
 public:
  virtual ~TPowerCalls() = default;
  // Keep the system from sleeping on its own (true) or let it sleep again (false).
  virtual void KeepSystemAwake(bool on) = 0;
  // Sets the one wake-up timer, replacing any set before.
  virtual void SetWakeTimer(const TWake& wake) = 0;
  virtual void CancelWakeTimer() = 0;
};

// Follows the plan with the calls, making each only when the plan changes.
class TPowerKeeper {
 public:
  explicit TPowerKeeper(TPowerCalls& calls) : calls_(calls) {}
  void Follow(const TPowerPlan& plan);

 private:
  TPowerCalls& calls_;
  TPowerPlan applied_;
};

// Seconds from the time of day now to the next Hour:Minute:00, 1 to 86400 (a whole day when it is
// that very second).
int SecondsUntilTimeOfDay(int hourNow, int minuteNow, int secondNow, int hour, int minute);
