// The power calls the timer makes as it runs: kept awake only towards a power-off, a wake-up timer
// only towards a ring, everything released as the timer stops, rings or powers off, and no call
// repeated while nothing changes.
#include <gtest/gtest.h>

#include "timer/power/PowerPlan.h"
#include "timer/power/tests/RecordedPowerCalls.h"

namespace {

using K = TTimerActivity::TKind;

// Feeds sequences of timer activities through the planner into a keeper and compares the recorded
// calls, in order, with the expected ones. The keeper remembers the last plan it applied, so each
// result depends on the steps before it. The last test checks the time-of-day arithmetic by
// itself.
const TTimerActivity kIdle{K::Idle};
const TTimerActivity kRinging{K::Ringing};
TTimerActivity Counting(int64_t end, bool powerOff = false) { return {K::Counting, powerOff, end}; }
// The 0 fills the countdown's end, which an armed timer does not use.
TTimerActivity Armed(int hour, int minute, bool powerOff = false) {
  return {K::Armed, powerOff, 0, hour, minute};
}

// The activities follow one another on one keeper, and the calls are all that the whole sequence
// makes.
struct Case {
  const char* name;
  std::vector<TTimerActivity> activities;
  std::vector<std::string> calls;
};

// In the case that trades the wake-up, the keep-awake call comes before the cancelling, and on the
// way back the release comes before the new wake-up: the keeper settles staying awake first in
// both directions.
TEST(PowerKeeper, CallsForEachCase) {
  const Case kCases[] = {
      {"idle asks nothing", {kIdle, kIdle}, {}},
      {"a countdown that rings wakes at its end, and stopping cancels",
       {Counting(60000), Counting(60000), kIdle},
       {"wake at 60000", "cancel wake"}},
      {"ringing cancels the wake-up",
       {Counting(60000), kRinging, kRinging},
       {"wake at 60000", "cancel wake"}},
      {"a power-off countdown keeps awake until it powers off",
       {Counting(60000, true), Counting(60000, true), kIdle},
       {"keep awake", "let sleep"}},
      {"a power-off alarm time keeps awake until stopped",
       {Armed(7, 30, true), kIdle},
       {"keep awake", "let sleep"}},
      {"an alarm time wakes at that time",
       {Armed(7, 30), Armed(7, 30), kIdle},
       {"wake at 7:30", "cancel wake"}},
      {"a step moves the wake-up", {Counting(60000), Counting(120000)}, {"wake at 60000", "wake at 120000"}},
      {"a new alarm time moves the wake-up", {Armed(7, 30), Armed(7, 31)}, {"wake at 7:30", "wake at 7:31"}},
      {"an hour that never comes asks nothing", {Armed(24, 0), Armed(99, 59, true)}, {}},
      {"switching the power-off option on while counting trades the wake-up for staying awake",
       {Counting(60000), Counting(60000, true), Counting(60000)},
       {"wake at 60000", "keep awake", "cancel wake", "let sleep", "wake at 60000"}},
      {"changing mode from countdown to alarm clock",
       {Counting(60000), Armed(6, 0)},
       {"wake at 60000", "wake at 6:0"}},
  };
  for (const Case& c : kCases) {
    RecordedPowerCalls calls;
    // A new keeper starts from an empty plan, which is why a case that begins idle records
    // nothing.
    TPowerKeeper keeper(calls);
    for (const TTimerActivity& activity : c.activities) keeper.Follow(PlanPower(activity));
    EXPECT_EQ(calls.calls, c.calls) << c.name;
  }
}

// One second past the set time the difference is -1, which wraps to 86399; at the very second it
// is 0 and becomes a whole day.
TEST(PowerKeeper, SecondsUntilTheNextAlarmTime) {
  EXPECT_EQ(SecondsUntilTimeOfDay(7, 0, 0, 7, 30), 1800);
  EXPECT_EQ(SecondsUntilTimeOfDay(7, 29, 59, 7, 30), 1);
  EXPECT_EQ(SecondsUntilTimeOfDay(7, 30, 0, 7, 30), 24 * 3600);  // that very second: tomorrow's
  EXPECT_EQ(SecondsUntilTimeOfDay(7, 30, 1, 7, 30), 24 * 3600 - 1);
  EXPECT_EQ(SecondsUntilTimeOfDay(23, 59, 0, 0, 0), 60);  // across midnight
}

}  // namespace
