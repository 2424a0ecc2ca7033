// The board's entries ticked and asked about sleep together.
#include "Board.h"

#include <utility>

TTimerEntry& TTimerBoard::Add(std::string label, std::function<TEndPlan()> endPlan) {
  TTimerEntry& entry = entries_.emplace_back();
  entry.Id = ++lastId_;
  entry.Label = std::move(label);
  entry.EndPlan = std::move(endPlan);
  return entry;
}

std::vector<TEntryTick> TTimerBoard::Tick(const TTimeOfDay& timeOfDay, int64_t monotonic) {
  std::vector<TEntryTick> ticks;
  ticks.reserve(entries_.size());
  for (TTimerEntry& entry : entries_)
    ticks.push_back({entry.Id, entry.Core.Tick(timeOfDay, monotonic, entry.EndPlan)});
  return ticks;
}

TPowerPlan TTimerBoard::Power(bool powerOffOption, const TTimeOfDay& timeOfDay, int64_t monotonic) const {
  std::vector<TTimerActivity> activities;
  activities.reserve(entries_.size());
  for (const TTimerEntry& entry : entries_)
    activities.push_back(ActivityOf(entry.Core, powerOffOption, monotonic));
  return PlanPower(activities, timeOfDay, monotonic);
}

// The tick reads the settings file only when the end is due: until then the power-off is the option
// as shown.
TTimerActivity ActivityOf(const TTimerCore& timer, bool powerOffOption, int64_t monotonic) {
  using K = TTimerActivity::TKind;
  if (!timer.Running() || timer.Paused()) return {K::Idle};
  if (timer.Ringing()) return {K::Ringing};
  const bool powerOff = timer.PowerOffForced() || powerOffOption;
  // A countdown, or the alarm clock once a warning or a snooze fixed its end.
  if (const std::optional<int64_t> end = timer.End()) {
    if (*end <= monotonic) return {K::Ringing};
    return {K::Counting, powerOff, *end};
  }
  // A count taken over from the alarm clock starts at the next tick.
  if (timer.Mode() == TTimerMode::Countdown) return {K::Idle};
  return {K::Armed, powerOff, 0, timer.Hours(), timer.Minutes()};
}
