// The timer's own words in English: the end actions' names and warnings, and the notification.
#include <gtest/gtest.h>

#include <set>

#include "framework/testsupport/LanguageTables.h"
#include "timer/core/EndAction.h"
#include "timer/core/Notice.h"
#include "timer/core/TimerCore.h"

namespace {

// Loads the English tables, then checks the wording built on them for the end actions and for the
// notices shown at the end or before it.
TEST(EndActionInEnglish, EachActionHasItsOwnNameAndWarningWithTheTimeLeft) {
  const TLanguageTables english("timer/texts/tables", "en");
  std::set<std::string> names, warnings;
  for (const TEndAction action : kEndActions) {
    const std::string name = EndActionName(action), warning = EndActionWarning(action, 45);
    EXPECT_FALSE(HasCyrillicLetter(name + warning)) << name << " / " << warning;
    // The time left is m:ss with unpadded minutes: 45 seconds gives "0:45" and 600 gives "10:00".
    // The leading space and the full stop in the search rule out extra digits on either side.
    EXPECT_NE(warning.find(" 0:45."), std::string::npos) << warning;
    EXPECT_NE(EndActionWarning(action, 600).find(" 10:00."), std::string::npos)
        << EndActionWarning(action, 600);
    names.insert(name);
    warnings.insert(warning);
  }
  // A set drops duplicates, so two actions sharing a name would leave it smaller than kEndActions.
  EXPECT_EQ(names.size(), std::size(kEndActions));
  EXPECT_EQ(warnings.size(), std::size(kEndActions));
}

TEST(NoticeInEnglish, TheNotificationNamesTheTimeSetAndWhatHappens) {
  const TLanguageTables english("timer/texts/tables", "en");
  EXPECT_EQ(TimeUpNotice(TTimerMode::Countdown, 0, 25), "Countdown 00:25: time is up.");
  EXPECT_EQ(TimeUpNotice(TTimerMode::AlarmClock, 7, 5), "Alarm 07:05: time is up.");
  const std::string warning = EndActionWarning(TEndAction::Lock, 59);
  // The warning takes the place of "time is up."
  EXPECT_EQ(WarningNotice(TTimerMode::Countdown, 1, 30, warning), "Countdown 01:30. " + warning);
  EXPECT_FALSE(HasCyrillicLetter(WarningNotice(TTimerMode::AlarmClock, 23, 59, warning)));
}

}  // namespace
