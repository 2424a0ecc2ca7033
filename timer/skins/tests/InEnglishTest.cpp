// The skin loader's two warnings in English, each naming the archive as the settings name it.
#include <gtest/gtest.h>

#include "framework/testsupport/LanguageTables.h"
#include "timer/skins/SkinLoadOutcome.h"

namespace {

TEST(SkinWarningsInEnglish, EachNamesTheArchive) {
  const TLanguageTables english("timer/texts/tables", "en");
  const std::string broken = SkinWarningText(TSkinWarning::M1, "Winamp v2.xx.zip");
  const std::string missing = SkinWarningText(TSkinWarning::M2, "Winamp v2.xx.zip");
  for (const std::string& warning : {broken, missing}) {
    EXPECT_FALSE(HasCyrillicLetter(warning)) << warning;
    EXPECT_NE(warning.find("The skin Winamp v2.xx.zip "), std::string::npos) << warning;
  }
  EXPECT_NE(broken.find("Skin.ini"), std::string::npos) << "the way out: the description option";
  EXPECT_NE(broken, missing);
  EXPECT_EQ(SkinWarningText(TSkinWarning::None, "Winamp v2.xx.zip"), "");
}

}  // namespace
