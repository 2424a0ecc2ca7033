// What the system is asked about sleep, from what the timer is doing.
#include "PowerPlan.h"

// Turns what each timer is doing into a small plan and turns a change of plan into system calls.
// With several timers their plans are merged first, and wake-ups on different clocks are compared
// as distances from one pair of readings passed in, since nothing here reads a clock.
TPowerPlan PlanPower(const TTimerActivity& activity) {
  using K = TTimerActivity::TKind;
  const bool running = activity.Kind == K::Counting || (activity.Kind == K::Armed && activity.Hour < 24);
  if (!running) return {};
  if (activity.PowerOff) return {true, std::nullopt};
  if (activity.Kind == K::Counting) return {false, TWake{TWake::TKind::AtMonotonic, activity.CountdownEnd}};
  return {false, TWake{TWake::TKind::AtTimeOfDay, 0, activity.Hour, activity.Minute}};
}

namespace {

// Milliseconds from the readings to the wake-up.
int64_t WakeDistance(const TWake& wake, const TTimeOfDay& timeOfDay, int64_t monotonic) {
  // Negative once the countdown's end has passed, which beats any time of day, as those are at
  // least 1000 away. An end at 60000 read at 45000 gives 15000.
  if (wake.Kind == TWake::TKind::AtMonotonic) return wake.Monotonic - monotonic;
  return int64_t{SecondsUntilTimeOfDay(timeOfDay.Hour, timeOfDay.Minute, timeOfDay.Second, wake.Hour,
                                       wake.Minute)} *
         1000;
}

}  // namespace

TPowerPlan PlanPower(const std::vector<TTimerActivity>& activities, const TTimeOfDay& timeOfDay,
                     int64_t monotonic) {
  TPowerPlan combined;
  for (const TTimerActivity& activity : activities) {
    const TPowerPlan plan = PlanPower(activity);
    combined.KeepAwake = combined.KeepAwake || plan.KeepAwake;
    if (plan.Wake && (!combined.Wake || WakeDistance(*plan.Wake, timeOfDay, monotonic) <
                                            WakeDistance(*combined.Wake, timeOfDay, monotonic)))
      combined.Wake = plan.Wake;
  }
  return combined;
}

void TPowerKeeper::Follow(const TPowerPlan& plan) {
  // Staying awake is asked for before the wake-up is cancelled, so a switch to a power-off leaves
  // no moment with neither.
  if (plan.KeepAwake != applied_.KeepAwake) calls_.KeepSystemAwake(plan.KeepAwake);
  if (plan.Wake != applied_.Wake) {
    if (plan.Wake)
      calls_.SetWakeTimer(*plan.Wake);
    else
      calls_.CancelWakeTimer();
  }
  applied_ = plan;
}

int SecondsUntilTimeOfDay(int hourNow, int minuteNow, int secondNow, int hour, int minute) {
  constexpr int kDay = 24 * 3600;
  const int now = hourNow * 3600 + minuteNow * 60 + secondNow;
  // In C++ the remainder of a negative number is negative, hence the added day: 23:59:00 to 0:00
  // gives -86340, then 60.
  const int left = ((hour * 3600 + minute * 60 - now) % kDay + kDay) % kDay;
  return left == 0 ? kDay : left;
}
