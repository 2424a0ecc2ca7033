// The exit code of a run with both switches: the install's failure is not hidden by the uninstall's
// success, nor the other way round.
#include <gtest/gtest.h>

#include "installer/rules/ExitCode.h"

namespace {

TEST(ExitCodeTest, BothSwitchesEndWithTheFirstFailure) {
  using E = TExitCode;
  EXPECT_EQ(Outcome(E::Done, E::Done), E::Done);
  EXPECT_EQ(Outcome(E::Done, E::Incomplete), E::Incomplete);
  EXPECT_EQ(Outcome(E::TimerStillRunning, E::Incomplete), E::TimerStillRunning);
}

}  // namespace
