// What the system is asked about sleep, from what the timer is doing.
#include "PowerPlan.h"

TPowerPlan PlanPower(const TTimerActivity& activity) {
  using K = TTimerActivity::TKind;
  const bool running = activity.Kind == K::Counting || (activity.Kind == K::Armed && activity.Hour < 24);
  if (!running) return {};
  if (activity.PowerOff) return {true, std::nullopt};
  if (activity.Kind == K::Counting) return {false, TWake{TWake::TKind::AtMonotonic, activity.CountdownEnd}};
  return {false, TWake{TWake::TKind::AtTimeOfDay, 0, activity.Hour, activity.Minute}};
}

void TPowerKeeper::Follow(const TTimerActivity& activity) {
  const TPowerPlan plan = PlanPower(activity);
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
  const int left = ((hour * 3600 + minute * 60 - now) % kDay + kDay) % kDay;
  return left == 0 ? kDay : left;
}
