// The end of the time beyond ringing, tick by tick: the action and the warning before it with its
// answers (cancel, postpone, now, and cancel racing the end), pausing a count, snoozing a ringing
// alarm and adding time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "timer/core/TimerCore.h"

namespace {

constexpr int64_t kMinute = 60'000;

class EndRulesTest : public ::testing::Test {
 protected:
  // A countdown of the minutes, started at the monotonic 0.
  void StartCountdown(int minutes) {
    core.SetTime(minutes / 60, minutes % 60, 0);
    core.Switch(true, 0);
  }
  TTickResult TickAt(int64_t monotonic, TTimeOfDay now = {12, 0, 0}) {
    return core.Tick(now, monotonic, [this] { return plan; });
  }
  static std::optional<TWarning> Warned(TEndAction action, int secondsLeft) {
    return TWarning{action, secondsLeft};
  }

  TTimerCore core;
  TEndPlan plan{.ActInsteadOfRinging = true, .Action = TEndAction::Sleep, .WarningSeconds = 60};
};

TEST_F(EndRulesTest, EveryActionComesAtTheEndAfterItsWarning) {
  for (TEndAction action : kEndActions) {
    SCOPED_TRACE(EndActionWord(action));
    core = TTimerCore();
    plan.Action = action;
    StartCountdown(2);
    EXPECT_EQ(TickAt(0).Warning, std::nullopt);
    EXPECT_EQ(TickAt(59'000).Warning, std::nullopt) << "61 seconds before the end";
    EXPECT_EQ(TickAt(60'000).Warning, Warned(action, 60));
    EXPECT_TRUE(core.WarningShown());
    EXPECT_EQ(TickAt(119'500).Warning, Warned(action, 1));
    const TTickResult end = TickAt(120'000);
    EXPECT_EQ(end.Alarm, TAlarmAction::EndAction);
    EXPECT_EQ(end.Action, action);
    EXPECT_EQ(end.Warning, std::nullopt) << "the warning goes before the action comes";
    EXPECT_FALSE(core.Running());
    EXPECT_EQ(end.Display, "12:00:00");
  }
}

TEST_F(EndRulesTest, RingingAndAnActionWithoutWarningComeUnwarned) {
  struct Case {
    const char* name;
    bool acts;
    int warningSeconds;
    TAlarmAction end;
  } cases[] = {
      {"ringing has no warning", false, 60, TAlarmAction::Ring},
      {"a warning of 0 seconds is none", true, 0, TAlarmAction::EndAction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    plan.ActInsteadOfRinging = c.acts;
    plan.WarningSeconds = c.warningSeconds;
    StartCountdown(1);
    for (int64_t at = 0; at < kMinute; at += 1000) EXPECT_EQ(TickAt(at).Warning, std::nullopt) << at;
    EXPECT_EQ(TickAt(kMinute).Alarm, c.end);
  }
}

// Without sound the action is forced for the run: it is announced all the same.
TEST_F(EndRulesTest, AForcedActionIsWarnedOfToo) {
  plan.ActInsteadOfRinging = false;
  core.SetPowerOffForced(true);
  StartCountdown(1);
  EXPECT_EQ(TickAt(30'000).Warning, Warned(TEndAction::Sleep, 30));
  EXPECT_EQ(TickAt(kMinute).Alarm, TAlarmAction::EndAction);
}

// A tick that comes late across the whole warning (a sleeping machine, a busy system), or a count
// shorter than its start, never lets the action come unannounced: the whole warning comes first.
TEST_F(EndRulesTest, AnActionNeverComesWithoutItsWarningShown) {
  StartCountdown(5);
  TickAt(0);
  const TTickResult late = TickAt(400'000);
  EXPECT_EQ(late.Alarm, TAlarmAction::None);
  EXPECT_EQ(late.Warning, Warned(TEndAction::Sleep, 60));
  EXPECT_EQ(late.Display, "00:01:00");
  EXPECT_EQ(TickAt(459'000).Warning, Warned(TEndAction::Sleep, 1));
  EXPECT_EQ(TickAt(460'000).Alarm, TAlarmAction::EndAction);

  core = TTimerCore();
  core.Switch(true, 0);  // 00:00: due at once
  EXPECT_EQ(TickAt(0).Warning, Warned(TEndAction::Sleep, 60));
  EXPECT_EQ(TickAt(kMinute).Alarm, TAlarmAction::EndAction);
}

// The option switched on while ringing turns the next repetition into the action, after its warning.
TEST_F(EndRulesTest, TheOptionSwitchedOnWhileRingingWarnsFirst) {
  plan.ActInsteadOfRinging = false;
  StartCountdown(1);
  EXPECT_EQ(TickAt(kMinute).Alarm, TAlarmAction::Ring);
  plan.ActInsteadOfRinging = true;
  const TTickResult next = TickAt(kMinute + 1000);
  EXPECT_EQ(next.Alarm, TAlarmAction::None);
  EXPECT_EQ(next.Warning, Warned(TEndAction::Sleep, 60));
  EXPECT_FALSE(core.Ringing());
  EXPECT_EQ(TickAt(2 * kMinute + 1000).Alarm, TAlarmAction::EndAction);
}

TEST_F(EndRulesTest, TheWarningsAnswers) {
  struct Case {
    const char* name;
    TWarningAnswer answer;
    // The end afterwards (none: cancelled), and what the tick right after the answer shows.
    std::optional<int64_t> end;
    const char* shows;
  } cases[] = {
      {"cancel: idle, nothing happens", TWarningAnswer::Cancel, std::nullopt, "12:00:00"},
      {"postpone by 5 minutes", TWarningAnswer::PostponeShort, 120'000 + 5 * kMinute, "00:05:50"},
      {"postpone by 15 minutes", TWarningAnswer::PostponeLong, 120'000 + 15 * kMinute, "00:15:50"},
      {"now", TWarningAnswer::Now, 70'000, "12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    StartCountdown(2);
    TickAt(60'000);
    ASSERT_TRUE(core.AnswerWarning(c.answer, 70'000));
    EXPECT_EQ(core.End(), c.end);
    const TTickResult next = TickAt(70'000);
    EXPECT_EQ(next.Display, c.shows);
    EXPECT_EQ(next.Alarm, c.answer == TWarningAnswer::Now ? TAlarmAction::EndAction : TAlarmAction::None);
    EXPECT_EQ(next.Warning, std::nullopt);
    if (!c.end || c.answer == TWarningAnswer::Now) {
      EXPECT_FALSE(core.Running());
      EXPECT_EQ(TickAt(10 * kMinute).Alarm, TAlarmAction::None) << "nothing comes afterwards";
      continue;
    }
    // A postponed end is warned of again, and then comes.
    EXPECT_EQ(TickAt(*c.end - 61'000).Warning, std::nullopt);
    EXPECT_EQ(TickAt(*c.end - 60'000).Warning, Warned(TEndAction::Sleep, 60));
    EXPECT_EQ(TickAt(*c.end).Alarm, TAlarmAction::EndAction);
  }
}

// Cancel in the very second of the end wins over the action; an answer after the action changes
// nothing.
TEST_F(EndRulesTest, CancelRacingTheEndAtTheSameTick) {
  StartCountdown(2);
  TickAt(119'000);
  ASSERT_TRUE(core.AnswerWarning(TWarningAnswer::Cancel, 120'000));
  EXPECT_EQ(TickAt(120'000).Alarm, TAlarmAction::None);
  EXPECT_FALSE(core.Running());

  core = TTimerCore();
  StartCountdown(2);
  TickAt(119'000);
  EXPECT_EQ(TickAt(120'000).Alarm, TAlarmAction::EndAction);
  EXPECT_FALSE(core.AnswerWarning(TWarningAnswer::Cancel, 120'000));
  EXPECT_FALSE(core.AnswerWarning(TWarningAnswer::PostponeShort, 120'000));
}

// The alarm clock's warning comes before its time of day; from then on its end is fixed, and
// postponing moves it.
TEST_F(EndRulesTest, TheAlarmClockWarnsBeforeItsTimeOfDay) {
  core.SetMode(TTimerMode::AlarmClock);
  core.SetTime(7, 30, 0);
  core.Switch(true, 0);
  EXPECT_EQ(TickAt(0, {7, 28, 59}).Warning, std::nullopt);
  EXPECT_EQ(TickAt(1000, {7, 29, 0}).Warning, Warned(TEndAction::Sleep, 60));
  EXPECT_EQ(core.End(), 61'000);
  const TTickResult counting = TickAt(31'000, {7, 29, 30});
  EXPECT_EQ(counting.Warning, Warned(TEndAction::Sleep, 30));
  EXPECT_EQ(counting.Display, "07:29:30");
  ASSERT_TRUE(core.AnswerWarning(TWarningAnswer::PostponeShort, 31'000));
  EXPECT_EQ(TickAt(61'000, {7, 30, 0}).Alarm, TAlarmAction::None) << "postponed past the set time";
  EXPECT_EQ(TickAt(301'000, {7, 34, 0}).Warning, Warned(TEndAction::Sleep, 60));
  EXPECT_EQ(TickAt(361'000, {7, 35, 0}).Alarm, TAlarmAction::EndAction);
}

TEST_F(EndRulesTest, APausedCountStandsStillAndTheEndDoesNotCome) {
  plan.ActInsteadOfRinging = false;
  StartCountdown(1);
  TickAt(0);
  EXPECT_EQ(TickAt(10'000).Display, "00:00:50");
  ASSERT_TRUE(core.Pause(10'500));
  EXPECT_FALSE(core.Pause(10'500)) << "already paused";
  EXPECT_EQ(core.End(), std::nullopt);
  for (int64_t at : {20'000, 70'000, 3'600'000}) {
    const TTickResult paused = TickAt(at);
    EXPECT_EQ(paused.Display, "00:00:50") << at;
    EXPECT_EQ(paused.Alarm, TAlarmAction::None) << at;
    EXPECT_EQ(core.Tip(), (TTipTime{"00:00:50", true}));
  }
  ASSERT_TRUE(core.Resume(4'000'000));
  EXPECT_FALSE(core.Resume(4'000'000)) << "not paused";
  EXPECT_EQ(TickAt(4'000'000).Display, "00:00:50");
  EXPECT_EQ(TickAt(4'049'000).Display, "00:00:01");
  EXPECT_EQ(TickAt(4'049'500).Alarm, TAlarmAction::Ring);
}

TEST_F(EndRulesTest, OnlyARunningCountdownPauses) {
  EXPECT_FALSE(core.Pause(0)) << "idle";
  core.SetMode(TTimerMode::AlarmClock);
  core.SetTime(7, 30, 0);
  core.Switch(true, 0);
  EXPECT_FALSE(core.Pause(0)) << "the alarm clock";
  plan.ActInsteadOfRinging = false;
  core = TTimerCore();
  StartCountdown(0);
  TickAt(0);
  EXPECT_FALSE(core.Pause(0)) << "ringing";
}

// A pause takes the warning away and the resumed count brings it back; the end stays as far off as
// it was.
TEST_F(EndRulesTest, APauseWithinTheWarning) {
  StartCountdown(2);
  EXPECT_EQ(TickAt(90'000).Warning, Warned(TEndAction::Sleep, 30));
  ASSERT_TRUE(core.Pause(90'000));
  EXPECT_EQ(TickAt(500'000).Warning, std::nullopt);
  EXPECT_FALSE(core.AnswerWarning(TWarningAnswer::Now, 500'000)) << "no warning is shown";
  ASSERT_TRUE(core.Resume(600'000));
  EXPECT_EQ(TickAt(600'000).Warning, Warned(TEndAction::Sleep, 30));
  EXPECT_EQ(TickAt(630'000).Alarm, TAlarmAction::EndAction);
}

TEST_F(EndRulesTest, SnoozeRingsAgainAfterItsMinutes) {
  plan.ActInsteadOfRinging = false;
  for (TTimerMode mode : {TTimerMode::Countdown, TTimerMode::AlarmClock}) {
    SCOPED_TRACE(mode == TTimerMode::Countdown ? "countdown" : "alarm clock");
    core = TTimerCore();
    core.SetMode(mode);
    EXPECT_FALSE(core.Snooze(5, 0)) << "nothing rings";
    core.Switch(true, 0);
    ASSERT_EQ(TickAt(0, {0, 0, 0}).Alarm, TAlarmAction::Ring);
    ASSERT_TRUE(core.Snooze(5, 1000));
    EXPECT_FALSE(core.Ringing());
    const TTickResult snoozing = TickAt(1000, {0, 0, 1});
    EXPECT_EQ(snoozing.Alarm, TAlarmAction::None);
    EXPECT_EQ(snoozing.Display, mode == TTimerMode::Countdown ? "00:05:00" : "00:00:01");
    EXPECT_EQ(core.Tip(), TTipTime{"00:05:00"});
    EXPECT_EQ(TickAt(300'000, {0, 4, 59}).Alarm, TAlarmAction::None);
    const TTickResult again = TickAt(301'000, {0, 5, 1});
    EXPECT_EQ(again.Alarm, TAlarmAction::Ring);
    EXPECT_TRUE(again.AlarmStarted);
  }
}

TEST_F(EndRulesTest, AddedTimeMovesTheEndWithoutRestarting) {
  plan.ActInsteadOfRinging = false;
  struct Case {
    const char* name;
    // Before the addition: p pauses, r lets it ring.
    const char* state;
    int minutes;
    bool added;
    const char* shows;  // at the tick right after
  } cases[] = {
      {"a running count", "", 5, true, "00:06:00"},
      {"a paused count", "p", 15, true, "00:16:00"},
      {"a ringing count counts the minutes", "r", 1, true, "00:01:00"},
      {"no further than 99:59:59", "", 6000, true, "99:59:59"},
      {"idle", "i", 5, false, "12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core = TTimerCore();
    StartCountdown(2);
    const std::string state = c.state;
    const int64_t at = state == "r" ? 120'000 : 60'000;
    TickAt(at);
    if (state == "p") core.Pause(at);
    if (state == "i") core.Switch(false, at);
    EXPECT_EQ(core.AddTime(c.minutes, at), c.added);
    EXPECT_EQ(TickAt(at).Display, c.shows);
    EXPECT_FALSE(core.Ringing());
  }

  core = TTimerCore();
  core.SetMode(TTimerMode::AlarmClock);
  core.SetTime(7, 30, 0);
  core.Switch(true, 0);
  EXPECT_FALSE(core.AddTime(5, 0)) << "the alarm clock waits for its time of day";
}

}  // namespace
