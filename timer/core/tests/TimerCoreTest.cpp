// The timer's rules tick by tick, at clock readings the test chooses: stepping, the countdown against
// the monotonic clock, the alarm clock's crossing rule, ringing, power-off and the tray tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer/core/TimeFormat.h"
#include "timer/core/TimerCore.h"

namespace {

// Drives one TTimerCore through clock readings passed in as plain numbers, so no test waits for
// real time. A test sets the mode and the time, switches the core on at a monotonic reading in
// milliseconds, then calls TickAt and checks the returned result and the core's own state. When
// the core asks for its end plan, the callback answers from the fixture's fields and counts the
// question. Tests that run a table of cases assign a new TTimerCore for each one, but the plan
// fields and the counter carry over and have to be set again where they matter.
class TimerCoreTest : public ::testing::Test {
 protected:
  // Steps from 00:00 as the user would: hours first, then minutes.
  void SetTime(int hours, int minutes) {
    // Expects a core still at 00:00 and not yet switched on: each step passes the monotonic
    // reading 0, and a step restarts a running count from the reading it is given.
    for (int i = 0; i < hours; ++i) core.Step(+1, TTimeField::Hours, 0);
    for (int i = 0; i < minutes; ++i) core.Step(+1, TTimeField::Minutes, 0);
  }
  // The time of day defaults to noon for tests where just the monotonic clock matters.
  TTickResult TickAt(int64_t monotonic, TTimeOfDay now = {12, 0, 0}) {
    return core.Tick(now, monotonic, [this] {
      // The fields are read when the core asks, not when the tick is set up, so a test may change
      // the plan between ticks.
      ++powerOffAsked;
      return TEndPlan{powerOffChosen, action, warningSeconds};
    });
  }
  static std::string Text(const TTimeOfDay& t) { return TimeToStr(t.Hour, t.Minute, t.Second); }

  TTimerCore core;
  bool powerOffChosen = false;
  TEndAction action = TEndAction::PowerOff;
  int warningSeconds = 0;
  int powerOffAsked = 0;
};

TEST_F(TimerCoreTest, StepsGoRoundAtBothEndsOfTheirField) {
  // U up, D down, H the hours, M the minutes.
  struct Case {
    const char* name;
    std::string input;
    int hours, minutes;
  } cases[] = {
      {"minutes", "UU", 0, 2},
      {"minutes wrap down", "D", 0, 59},
      {"minutes wrap up", "DU", 0, 0},
      {"hours wrap down", "HD", 99, 0},
      {"hours wrap up", "HDU", 0, 0},
      {"back to minutes", "HUMU", 1, 1},
      {"59 minutes up to 00", "DUU", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    TTimeField field = TTimeField::Minutes;
    for (char input : c.input) {
      if (input == 'H' || input == 'M')
        field = input == 'H' ? TTimeField::Hours : TTimeField::Minutes;
      else
        core.Step(input == 'U' ? +1 : -1, field, 0);
    }
    EXPECT_EQ(core.Hours(), c.hours);
    EXPECT_EQ(core.Minutes(), c.minutes);
  }
}

// A time set at once (a command line's request) restarts a running count as a step does, within the
// fields' limits.
TEST_F(TimerCoreTest, SetTimeRestartsTheCountWithinTheFieldsLimits) {
  SetTime(0, 1);
  core.Switch(true, 0);
  EXPECT_EQ(TickAt(60000).Alarm, TAlarmAction::Ring);
  core.SetTime(1, 30, 100000);
  EXPECT_FALSE(core.Ringing());
  // The count runs from the reading passed to SetTime, not from the first start: 1 h 30 min is
  // 5400 s, so the end is 100,000 + 5,400,000 = 5,500,000 ms.
  EXPECT_EQ(core.End(), 100000 + int64_t{5400} * 1000);
  EXPECT_EQ(TickAt(100000).Display, "01:30:00");
  // Values beyond the fields are cut to the maximum here, whereas a step past the end goes round
  // to 0.
  core.SetTime(120, 75, 0);
  EXPECT_EQ(core.Hours(), TTimerCore::kMaxHours);
  EXPECT_EQ(core.Minutes(), TTimerCore::kMaxMinutes);
}

TEST_F(TimerCoreTest, IdleShowsTheTimeOfDayAndTheBareTitle) {
  const TTickResult tick = TickAt(0, {7, 5, 9});
  EXPECT_EQ(tick.Display, "07:05:09");
  EXPECT_EQ(tick.Alarm, TAlarmAction::None);
  EXPECT_FALSE(tick.BlinkSetTime);
  // A default TTipTime stands for the tip without a time.
  EXPECT_EQ(core.Tip(), TTipTime{});
}

TEST_F(TimerCoreTest, CountdownRunsAgainstTheMonotonicClock) {
  struct Tick {
    int64_t at;  // milliseconds after the switch went on
    const char* shows;
    bool rings;
  };
  struct Case {
    const char* name;
    int hours, minutes;
    // The seconds left are rounded up: 300 ms into a minute leaves 59.7 s and shows 00:01:00, and
    // 1 ms before the end still shows 00:00:01. So 00:00:00 appears together with the ringing, and
    // a tick long after the end shows zero, not a negative time.
    std::vector<Tick> ticks;
  } cases[] = {
      {"00:00 rings at the first tick", 0, 0, {{0, "00:00:00", true}, {1000, "00:00:00", true}}},
      {"99:59 shows all its hours", 99, 59, {{0, "99:59:00", false}, {1000, "99:58:59", false}}},
      {"skipped ticks", 0, 1, {{0, "00:01:00", false}, {1000, "00:00:59", false}, {5000, "00:00:55", false}}},
      {"a late tick",
       0,
       1,
       {{300, "00:01:00", false},
        {1300, "00:00:59", false},
        {3200, "00:00:57", false},
        {3300, "00:00:57", false}}},
      {"a sleep across the end", 0, 1, {{400, "00:01:00", false}, {3'600'000, "00:00:00", true}}},
      {"exactly on time",
       0,
       1,
       {{59'999, "00:00:01", false}, {60'000, "00:00:00", true}, {61'000, "00:00:00", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    // Must come before Switch. Steps made afterwards at reading 0 would restart the count there,
    // and its end would lie far before start.
    SetTime(c.hours, c.minutes);
    // A start far from zero shows that the count is measured from the switch-on and not from the
    // clock's own origin.
    const int64_t start = 86'400'000;
    core.Switch(true, start);
    for (const Tick& t : c.ticks) {
      const TTickResult tick = TickAt(start + t.at);
      EXPECT_EQ(tick.Display, t.shows) << t.at;
      EXPECT_EQ(tick.Alarm, t.rings ? TAlarmAction::Ring : TAlarmAction::None) << t.at;
      EXPECT_EQ(core.Ringing(), t.rings) << t.at;
    }
  }
}

// The alarm, or its action after its warning, comes once, whichever way the clock reached the set
// minute: ticking, late, asleep, or put forward; a clock put back passes no minute.
TEST_F(TimerCoreTest, AlarmClockRingsAtTheFirstTickThatReachedTheSetMinute) {
  struct Tick {
    int64_t at;  // milliseconds on the monotonic clock
    TTimeOfDay now;
    bool comes;  // the ringing, or the action where the case acts
    bool warns = false;
  };
  struct Case {
    const char* name;
    int hours, minutes;
    // The alarm comes when the set minute's first second lies after the previous tick's time and
    // not after this one's: 07:29:59 to 07:30:01 passes 07:30:00, 07:30:01 to 07:30:02 does not.
    // With no previous tick, just the exact second counts. Both clocks matter: 23:10 to 07:30 with
    // 30,000,000 ms gone is a night's sleep of 8 h 20 min, while 03:00:00 to 02:00:01 within one
    // second is a clock put back, not 23 hours passed.
    std::vector<Tick> ticks;
    bool acts = false;  // an action with a minute's warning instead of ringing
  } cases[] = {
      {"exactly on time", 7, 30, {{0, {7, 29, 59}, false}, {1000, {7, 30, 0}, true}}},
      {"a skipped second", 7, 30, {{0, {7, 29, 59}, false}, {1000, {7, 30, 1}, true}}},
      {"skipped ticks", 7, 30, {{0, {7, 29, 57}, false}, {6000, {7, 30, 3}, true}}},
      {"a late tick", 7, 30, {{0, {7, 29, 59}, false}, {1900, {7, 30, 1}, true}}},
      {"asleep across midnight up to the set second",
       7,
       30,
       {{0, {23, 10, 0}, false}, {30'000'000, {7, 30, 0}, true}}},
      {"asleep past the set time", 7, 30, {{0, {23, 10, 0}, false}, {30'600'000, {7, 40, 0}, true}}},
      {"midnight", 0, 0, {{0, {23, 59, 59}, false}, {1000, {0, 0, 1}, true}}},
      {"the minute began before the previous tick",
       7,
       30,
       {{0, {7, 30, 1}, false}, {1000, {7, 30, 2}, false}}},
      {"the clock put back an hour", 7, 30, {{0, {3, 0, 0}, false}, {1000, {2, 0, 1}, false}}},
      {"the first tick, within the second", 7, 30, {{0, {7, 30, 0}, true}}},
      {"the first tick, a second late", 7, 30, {{0, {7, 30, 1}, false}}},
      {"hour 24 never comes", 24, 0, {{0, {23, 59, 59}, false}, {1000, {0, 0, 0}, false}}},
      {"rings on at every tick",
       7,
       30,
       {{0, {7, 30, 0}, true}, {1000, {7, 30, 1}, true}, {9000, {8, 0, 0}, true}}},
      {"summer time begins: the set minute is skipped",
       2,
       30,
       {{0, {1, 59, 59}, false}, {1000, {3, 0, 0}, true}}},
      {"the first tick after the clock was put forward, a second past the set minute",
       3,
       0,
       {{0, {1, 59, 59}, false}, {1000, {3, 0, 1}, true}}},
      {"a time sync puts the clock 5 s forward across the set minute",
       7,
       30,
       {{0, {7, 29, 58}, false}, {1000, {7, 30, 4}, true}}},
      {"put forward by hand across midnight", 0, 0, {{0, {22, 0, 0}, false}, {1000, {1, 0, 0}, true}}},
      {"summer time begins: the action is warned of first",
       2,
       30,
       {{0, {1, 59, 59}, false}, {1000, {3, 0, 0}, false, true}, {61'000, {3, 1, 0}, true}},
       true},
      {"put back an hour before the set minute, which comes once the clock reaches it",
       7,
       30,
       {{0, {7, 0, 0}, false}, {1000, {6, 0, 1}, false}, {5'400'000, {7, 30, 0}, true}}},
      {"a time sync puts the clock back across the set minute while it rings",
       7,
       30,
       {{0, {7, 29, 59}, false},
        {1000, {7, 30, 0}, true},
        {2000, {7, 29, 57}, true},
        {5000, {7, 30, 0}, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    // Set for each case, as the plan fields outlive the new core. The 60-second warning explains
    // the acting case: warned at 1000 ms, it acts at 61,000 ms.
    powerOffChosen = c.acts;
    warningSeconds = c.acts ? 60 : 0;
    core.SetMode(TTimerMode::AlarmClock);
    SetTime(c.hours, c.minutes);
    core.Switch(true, 0);
    // Remembers whether the alarm has already come, so that AlarmStarted is expected on the first
    // such tick alone, even if the clock is put back and reaches the set minute again while
    // ringing.
    bool came = false;
    for (const Tick& t : c.ticks) {
      const TTickResult tick = TickAt(t.at, t.now);
      const TAlarmAction expected = c.acts ? TAlarmAction::EndAction : TAlarmAction::Ring;
      EXPECT_EQ(tick.Alarm, t.comes ? expected : TAlarmAction::None) << Text(t.now);
      EXPECT_EQ(tick.AlarmStarted, t.comes && !came) << Text(t.now) << ": the alarm comes once";
      EXPECT_EQ(tick.Warning.has_value(), t.warns) << Text(t.now);
      came = came || t.comes;
      EXPECT_EQ(tick.Display, Text(t.now));
      // The set time blinks while the alarm clock is armed, warning or ringing, and stops on the
      // tick of the end action, which switches the timer off.
      EXPECT_EQ(tick.BlinkSetTime, !(c.acts && t.comes));
    }
  }
}

// A step or the switch ends the ringing; in timer mode the count starts again from the set time, the
// alarm clock waits for the set time again.
TEST_F(TimerCoreTest, RingingEndsWithAStepOrTheSwitch) {
  for (TTimerMode mode : {TTimerMode::Countdown, TTimerMode::AlarmClock}) {
    SCOPED_TRACE(mode == TTimerMode::Countdown ? "countdown" : "alarm clock");
    core = TTimerCore();
    core.SetMode(mode);
    core.Switch(true, 0);
    // With the time left at 00:00 both modes end on this tick: a count of no length is over at
    // once, and midnight is the alarm clock's set second.
    const TTickResult rings = TickAt(0, {0, 0, 0});
    EXPECT_EQ(rings.Alarm, TAlarmAction::Ring);
    EXPECT_TRUE(rings.AlarmStarted);
    core.Step(+1, TTimeField::Minutes, 1000);
    EXPECT_FALSE(core.Ringing());
    const TTickResult tick = TickAt(1000, {0, 0, 1});
    EXPECT_EQ(tick.Alarm, TAlarmAction::None);
    // The step at 1000 makes the set time 00:01. The countdown shows a full minute from that
    // reading, while the alarm clock goes on showing the time of day.
    EXPECT_EQ(tick.Display, mode == TTimerMode::Countdown ? "00:01:00" : "00:00:01");
    core.Step(-1, TTimeField::Minutes, 2000);
    // The time of day given is again the set second itself, since 00:00:01 would be too late for
    // the alarm clock to ring.
    const TTickResult ringsAgain = TickAt(2000, {0, 0, 0});
    EXPECT_EQ(ringsAgain.Alarm, TAlarmAction::Ring);
    EXPECT_TRUE(ringsAgain.AlarmStarted) << "a ringing ended by a step is a new alarm when it comes again";
    core.Switch(false, 3000);
    EXPECT_FALSE(core.Ringing());
    EXPECT_EQ(TickAt(3000, {0, 0, 3}).Alarm, TAlarmAction::None);
  }
}

TEST_F(TimerCoreTest, PowerOffSwitchesTheTimerOffAndShowsTheTimeOfDayAtOnce) {
  struct Case {
    const char* name;
    bool chosen, forced;
    TAlarmAction expected;
  } cases[] = {
      {"neither: rings", false, false, TAlarmAction::Ring},
      {"the option", true, false, TAlarmAction::EndAction},
      {"forced for this run", false, true, TAlarmAction::EndAction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    powerOffChosen = c.chosen;
    core.SetPowerOffForced(c.forced);
    // The set time is 00:00 and the warning 0 seconds, so the first tick is already the end and
    // acts without a warning.
    core.Switch(true, 0);
    powerOffAsked = 0;
    const TTickResult tick = TickAt(0, {21, 15, 0});
    EXPECT_EQ(tick.Alarm, c.expected);
    const bool off = c.expected == TAlarmAction::EndAction;
    // When the action comes, the same tick already shows the time of day, while a ringing
    // countdown stays at 00:00:00.
    EXPECT_EQ(tick.Display, off ? "21:15:00" : "00:00:00");
    EXPECT_EQ(core.Running(), !off);
    EXPECT_EQ(core.Ringing(), !off);
    EXPECT_EQ(powerOffAsked, 1) << "which action, even when forced";
    EXPECT_TRUE(tick.AlarmStarted);
    const TTickResult next = TickAt(1000, {21, 15, 1});
    EXPECT_EQ(next.Alarm, off ? TAlarmAction::None : TAlarmAction::Ring);
    EXPECT_FALSE(next.AlarmStarted) << "the ringing goes on; it is not a new alarm";
  }
}

// The settings are read only near the end: once when it comes within the longest warning, then at
// each second of the warning they give, and at the end.
TEST_F(TimerCoreTest, TheEndPlanIsAskedOnlyNearTheEnd) {
  for (bool acts : {false, true}) {
    SCOPED_TRACE(acts ? "an action with a warning" : "ringing");
    core = TTimerCore();
    powerOffChosen = acts;
    warningSeconds = acts ? 30 : 0;
    powerOffAsked = 0;
    SetTime(0, 20);
    core.Switch(true, 0);
    // Twenty minutes are 1200 s, so these ticks leave from 1200 down to 601 s, just outside the
    // ten minutes in which the plan is first asked for.
    for (int second = 0; second < 600; ++second) TickAt(second * 1000);
    EXPECT_EQ(powerOffAsked, 0) << "more than ten minutes before the end";
    // The tick at 600 s asks once, and the 569 after it rely on that answer.
    for (int second = 600; second < 1170; ++second) TickAt(second * 1000);
    EXPECT_EQ(powerOffAsked, 1);
    for (int second = 1170; second < 1200; ++second) TickAt(second * 1000);
    // With a 30-second warning, the 30 ticks from 1170 to 1199 s each ask again: 1 + 30 = 31. The
    // end itself adds one more, with or without an action.
    EXPECT_EQ(powerOffAsked, acts ? 31 : 1);
    TickAt(1'200'000);
    EXPECT_EQ(powerOffAsked, acts ? 32 : 2);
  }
}

// A change of mode counts from the next tick: a running count becomes an armed alarm clock (not a
// ringing one), and the alarm clock becomes a count from where the last count stopped.
TEST_F(TimerCoreTest, ModeChangesTakeEffectAtTheNextTick) {
  SetTime(0, 2);
  core.Switch(true, 0);
  for (int second = 0; second < 119; ++second) TickAt(second * 1000);
  // The loop's last tick was at this same reading; repeating it does not move the count on.
  EXPECT_EQ(TickAt(118'000).Display, "00:00:02");
  core.SetMode(TTimerMode::AlarmClock);
  TTickResult tick = TickAt(119'000, {10, 0, 0});
  EXPECT_EQ(tick.Display, "10:00:00");
  EXPECT_EQ(tick.Alarm, TAlarmAction::None);
  // In alarm clock mode the tip holds the set time, 00:02, and not the time left.
  EXPECT_EQ(core.Tip(), TTipTime{"00:02:00"});
  core.SetMode(TTimerMode::Countdown);
  // The old end at 120,000 ms is long past, yet nothing is lost to the time spent as an alarm
  // clock: the count goes on from 00:00:02 to 00:00:01.
  EXPECT_EQ(TickAt(500'000).Display, "00:00:01");
}

TEST_F(TimerCoreTest, TrayTipFollowsTheCountAndTheArmedAlarm) {
  SetTime(0, 1);
  core.Switch(true, 0);
  TickAt(0);
  EXPECT_EQ(core.Tip(), TTipTime{"00:01:00"});
  TickAt(60'000);  // rings
  EXPECT_EQ(core.Tip(), TTipTime{});
  core.SetMode(TTimerMode::AlarmClock);
  // The step ends the ringing and moves the set time from 00:01 to 00:02, which the tip then
  // shows. At 07:00 that minute is not reached, so the alarm stays armed.
  core.Step(+1, TTimeField::Minutes, 61'000);
  TickAt(61'000, {7, 0, 0});
  EXPECT_EQ(core.Tip(), TTipTime{"00:02:00"});
  core.Switch(false, 62'000);
  TickAt(62'000);
  EXPECT_EQ(core.Tip(), TTipTime{});
}

}  // namespace
