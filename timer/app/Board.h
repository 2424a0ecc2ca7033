// The timers the application runs, on one board: each entry has an id, a label, the timer's state and
// the plan of its end. The program ships with one entry; several timers add entries and nothing else.
// No windows.h here: ticking the board and what it asks of sleep are tested natively.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "timer/core/TimeOfDay.h"
#include "timer/core/TimerCore.h"
#include "timer/power/PowerPlan.h"

struct TTimerEntry {
  int Id = 0;
  // What the user calls it; empty for the one timer the window sets.
  std::string Label;
  TTimerCore Core;
  // What its end does, asked when the core asks (near the end only).
  std::function<TEndPlan()> EndPlan;
};

// What one tick did to an entry.
struct TEntryTick {
  int Id = 0;
  TTickResult Result;
};

class TTimerBoard {
 public:
  // Ids count from 1 in the order the entries were added. An entry stays where it is while others are
  // added, so a reference to it stays good.
  TTimerEntry& Add(std::string label, std::function<TEndPlan()> endPlan);
  const std::deque<TTimerEntry>& Entries() const { return entries_; }
  // The first entry: the one the window sets and shows.
  TTimerEntry& Front() { return entries_.front(); }
  const TTimerEntry& Front() const { return entries_.front(); }

  // Every entry's tick at the same readings of both clocks, in the board's order.
  std::vector<TEntryTick> Tick(const TTimeOfDay& timeOfDay, int64_t monotonic);

  // What sleep is asked, over every entry: awake while any entry heads for a power-off (or the forced
  // one), woken at the earliest end of those that ring. powerOffOption: the option as it is shown.
  TPowerPlan Power(bool powerOffOption, const TTimeOfDay& timeOfDay, int64_t monotonic) const;

 private:
  std::deque<TTimerEntry> entries_;
  int lastId_ = 0;
};

// What the entry's timer does as far as sleep is concerned, at the reading of the monotonic clock.
TTimerActivity ActivityOf(const TTimerCore& timer, bool powerOffOption, int64_t monotonic);
