// The tray tip worded from what the timer says there is to tell, in the language in use when it is
// worded (the application words it at each tick).
#include <gtest/gtest.h>

#include "framework/testsupport/LanguageTables.h"
#include "timer/app/TrayTip.h"

namespace {

TEST(TrayTip, TheNameThenTheTimeAndWhetherItIsPaused) {
  EXPECT_EQ(TrayTipText({}), "Таймер Lumeva");
  EXPECT_EQ(TrayTipText({"00:01:00"}), "Таймер Lumeva 00:01:00");
  EXPECT_EQ(TrayTipText({"00:00:50", true}), "Таймер Lumeva 00:00:50 (пауза)");
  EXPECT_EQ(TrayTitle(), "Таймер Lumeva");
}

TEST(TrayTip, InTheLanguageInUse) {
  const TLanguageTables english("timer/texts/tables", "en");
  const std::string idle = TrayTipText({}), running = TrayTipText({"00:00:49"}),
                    paused = TrayTipText({"00:00:49", true});
  for (const std::string& tip : {idle, running, paused}) EXPECT_FALSE(HasCyrillicLetter(tip)) << tip;
  EXPECT_EQ(idle, TrayTitle());
  EXPECT_EQ(running.find(TrayTitle()), 0u) << running;
  EXPECT_NE(running.find("00:00:49"), std::string::npos) << running;
  EXPECT_EQ(paused.find(TrayTitle()), 0u) << paused;
  EXPECT_NE(paused.find("00:00:49"), std::string::npos) << paused;
  EXPECT_NE(paused, running) << "a paused count says so";
}

}  // namespace
