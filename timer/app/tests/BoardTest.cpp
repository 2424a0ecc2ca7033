// The board with the one timer the program ships and with two: both tick at the same readings, and
// sleep is kept over both (awake while either heads for a power-off, woken at the earliest end).
#include <gtest/gtest.h>

#include "timer/app/Board.h"

namespace {

constexpr TTimeOfDay kNoon{12, 0, 0};

TEndPlan Ring() { return {}; }

class BoardTest : public ::testing::Test {
 protected:
  TTimerEntry& AddCountdown(int minutes) {
    TTimerEntry& entry = board.Add("", Ring);
    entry.Core.SetTime(0, minutes, 0);
    entry.Core.Switch(true, 0);
    return entry;
  }
  TTimerEntry& AddAlarm(int hour, int minute) {
    TTimerEntry& entry = board.Add("", Ring);
    entry.Core.SetMode(TTimerMode::AlarmClock);
    entry.Core.SetTime(hour, minute, 0);
    entry.Core.Switch(true, 0);
    return entry;
  }

  TTimerBoard board;
};

TEST_F(BoardTest, OneEntryTicksAsItsTimerAlone) {
  TTimerEntry& entry = AddCountdown(1);
  TTimerCore alone;
  alone.SetTime(0, 1, 0);
  alone.Switch(true, 0);
  for (int64_t second = 0; second <= 61; ++second) {
    const std::vector<TEntryTick> ticks = board.Tick(kNoon, second * 1000);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].Id, entry.Id);
    const TTickResult expected = alone.Tick(kNoon, second * 1000, Ring);
    EXPECT_EQ(ticks[0].Result.Display, expected.Display) << second;
    EXPECT_EQ(ticks[0].Result.Alarm, expected.Alarm) << second;
  }
  EXPECT_TRUE(entry.Core.Ringing());
}

TEST_F(BoardTest, TwoEntriesTickApartAtTheSameReadings) {
  const TTimerEntry& short_ = AddCountdown(1);
  const TTimerEntry& long_ = AddCountdown(2);
  EXPECT_NE(short_.Id, long_.Id);
  std::vector<TEntryTick> ticks;
  for (int64_t second = 0; second <= 60; ++second) ticks = board.Tick(kNoon, second * 1000);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].Id, short_.Id);
  EXPECT_EQ(ticks[0].Result.Alarm, TAlarmAction::Ring);
  EXPECT_EQ(ticks[1].Result.Alarm, TAlarmAction::None);
  EXPECT_EQ(ticks[1].Result.Display, "00:01:00");
  EXPECT_TRUE(short_.Core.Ringing());
  EXPECT_FALSE(long_.Core.Ringing());
}

TEST_F(BoardTest, EachEntryAsksItsOwnEndPlan) {
  int asked[2] = {0, 0};
  for (int i : {0, 1}) {
    TTimerEntry& entry = board.Add("", [&asked, i] {
      ++asked[i];
      return TEndPlan{};
    });
    entry.Core.SetTime(0, i == 0 ? 1 : 30, 0);
    entry.Core.Switch(true, 0);
  }
  for (int64_t second = 0; second <= 60; ++second) (void)board.Tick(kNoon, second * 1000);
  EXPECT_GT(asked[0], 0);  // its end came
  EXPECT_EQ(asked[1], 0);  // far from its end
}

TEST_F(BoardTest, WithOneEntrySleepIsThatTimersPlan) {
  TTimerEntry& entry = AddCountdown(10);
  EXPECT_EQ(board.Power(false, kNoon, 0), PlanPower(ActivityOf(entry.Core, false, 0)));
  EXPECT_EQ(board.Power(false, kNoon, 0), (TPowerPlan{false, TWake{TWake::TKind::AtMonotonic, 600000}}));
  EXPECT_EQ(board.Power(true, kNoon, 0), (TPowerPlan{true, std::nullopt}));
}

TEST_F(BoardTest, OverTwoEntriesAwakeIfEitherNeedsItAndWokenAtTheEarliestEnd) {
  // Power-off for the first alone: forced for this run.
  TTimerEntry& powerOff = AddCountdown(30);
  powerOff.Core.SetPowerOffForced(true);
  AddAlarm(12, 20);  // twenty minutes after noon
  EXPECT_EQ(board.Power(false, kNoon, 0), (TPowerPlan{true, TWake{TWake::TKind::AtTimeOfDay, 0, 12, 20}}));

  TTimerBoard rings;
  for (int minutes : {45, 15}) {
    TTimerEntry& entry = rings.Add("", Ring);
    entry.Core.SetTime(0, minutes, 0);
    entry.Core.Switch(true, 0);
  }
  TTimerEntry& alarm = rings.Add("", Ring);
  alarm.Core.SetMode(TTimerMode::AlarmClock);
  alarm.Core.SetTime(12, 10, 0);
  alarm.Core.Switch(true, 0);
  // The alarm at 12:10 is the earliest at noon; at 11:50 the fifteen minutes' end comes first.
  EXPECT_EQ(rings.Power(false, kNoon, 0), (TPowerPlan{false, TWake{TWake::TKind::AtTimeOfDay, 0, 12, 10}}));
  EXPECT_EQ(rings.Power(false, {11, 50, 0}, 0),
            (TPowerPlan{false, TWake{TWake::TKind::AtMonotonic, 15 * 60000}}));
  // One of them stopped: the next earliest.
  alarm.Core.Switch(false, 0);
  EXPECT_EQ(rings.Power(false, kNoon, 0), (TPowerPlan{false, TWake{TWake::TKind::AtMonotonic, 15 * 60000}}));
}

TEST_F(BoardTest, IdleRingingAndPausedEntriesAskNothing) {
  TTimerEntry& paused = AddCountdown(5);
  ASSERT_TRUE(paused.Core.Pause(1000));
  board.Add("", Ring);  // idle
  const TTimerEntry& ringing = AddCountdown(0);
  (void)board.Tick(kNoon, 1000);
  ASSERT_TRUE(ringing.Core.Ringing());
  EXPECT_EQ(board.Power(true, kNoon, 1000), TPowerPlan{});
}

}  // namespace
