// The installer under an English Windows: ctest runs this file with an English display language, and
// the installer chooses English from it and speaks it.
#include <gtest/gtest.h>

#include "framework/testsupport/LanguageTables.h"
#include "framework/win/DisplayLanguages.h"
#include "installer/Language.h"

TEST(EnglishDisplayLanguage, TheInstallerSpeaksEnglish) {
  const std::vector<std::string> display = UserDisplayLanguages();
  ASSERT_FALSE(display.empty());
  EXPECT_EQ(display.front().substr(0, 3), "en-") << display.front();
  UseInstallerLanguage(InstallerLanguage("", display));
  EXPECT_EQ(Text("installer.uninstall.pending"),
            SourceTable("installer/texts/tables/en.txt").at("installer.uninstall.pending"));
  UseInstallerLanguage("ru");
}
