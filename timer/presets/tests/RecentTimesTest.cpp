// The recent times: distinct, newest first, capped, read back from the settings file's line as written.
#include <gtest/gtest.h>

#include "timer/presets/RecentTimes.h"

namespace {

using K = TRequest::TKind;

TEST(RecentTimesTest, EachStartGoesFirstOnceAndTheOldestGoesPastFive) {
  std::vector<TRequest> times;
  for (int minutes : {1, 2, 3, 2, 4, 5, 6})
    times = WithTimeStarted(times, TRequest{K::Countdown, 0, minutes});
  ASSERT_EQ(times.size(), kMostRecentTimes);
  EXPECT_EQ(RecentTimesText(times), "6m 5m 4m 2m 3m");
  // The end word does not make another time; the alarm clock's 0:06 is another time than 6m.
  times =
      WithTimeStarted(times, TRequest{K::Countdown, 0, 4, TRequest::TEnding{.Action = TEndAction::Sleep}});
  times = WithTimeStarted(times, TRequest{K::Alarm, 0, 6});
  EXPECT_EQ(RecentTimesText(times), "0:06 4m 6m 5m 2m");
  // What is not a time to start leaves the list alone.
  EXPECT_EQ(WithTimeStarted(times, TRequest{K::Stop}), times);
  EXPECT_EQ(WithTimeStarted(times, TRequest{K::AddTime, 0, 5}), times);
  // Nor what the window can start but the line could not say.
  EXPECT_EQ(WithTimeStarted(times, TRequest{K::Countdown, 0, 0}), times);
  EXPECT_EQ(WithTimeStarted(times, TRequest{K::Alarm, 24, 0}), times);
}

TEST(RecentTimesTest, TheLineReadsBackAsWrittenWhateverAHandAddedToIt) {
  const std::vector<TRequest> times = {{K::Countdown, 1, 30}, {K::Alarm, 7, 5}, {K::Countdown, 25, 0}};
  EXPECT_EQ(RecentTimesText(times), "1h30m 7:05 25h");
  EXPECT_EQ(RecentTimesFromText(RecentTimesText(times)), times);
  // Words the grammar refuses, or that start nothing, are left out; a time twice counts once; the
  // line gives at most five.
  EXPECT_EQ(RecentTimesText(RecentTimesFromText("  90m  junk 24:00 stop 1h30m\t7:05 +5m 0m")), "1h30m 7:05");
  EXPECT_EQ(RecentTimesText(RecentTimesFromText("1m 2m 3m 4m 5m 6m 7m")), "1m 2m 3m 4m 5m");
  EXPECT_TRUE(RecentTimesFromText("").empty());
}

}  // namespace
