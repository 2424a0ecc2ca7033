// The installer's language: the timer's where the installer has it, else the user's Windows display
// language, English where it has neither; and its tables as the program carries them (this test program
// carries the same resources as the installer).
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/base/Convert.h"
#include "framework/testsupport/LanguageTables.h"
#include "installer/Language.h"

namespace {

// The languages whose tables the source tree has, by their file names.
std::vector<std::string> TableLanguages() {
  std::vector<std::string> codes;
  for (const std::string& name : NamesIn(JoinPath(SourceDir(), "installer/texts/tables")))
    if (name.ends_with(".txt")) codes.push_back(FoldAsciiCase(name.substr(0, name.size() - 4)));
  return codes;
}

class InstallerLanguageTest : public testing::Test {
 protected:
  ~InstallerLanguageTest() override { UseInstallerLanguage("ru"); }
};

TEST_F(InstallerLanguageTest, CarriesEveryTableOfTheSourceTree) {
  std::vector<std::string> carried = InstallerLanguages();
  std::sort(carried.begin(), carried.end());
  EXPECT_EQ(carried, TableLanguages());
}

TEST_F(InstallerLanguageTest, TheTimersLanguageWhereTheInstallerHasItElseWindows) {
  // Korean and Italian stand for languages the installer has no table of, now or later.
  const struct {
    const char* timer;
    std::vector<std::string> display;
    const char* chosen;
  } kCases[] = {
      {"", {"ru-RU"}, "ru"},          {"", {"en-US"}, "en"},   {"", {"en-GB", "ru-RU"}, "en"},
      {"", {"ko-KR", "ru-RU"}, "ru"}, {"", {"ko-KR"}, "en"},   {"", {}, "en"},
      {"en", {"ru-RU"}, "en"},        {"ru", {"en-US"}, "ru"}, {"EN", {"ru-RU"}, "en"},
      {"it", {"ru-RU"}, "ru"},        {"it", {"ko-KR"}, "en"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(InstallerLanguage(c.timer, c.display), c.chosen)
        << "timer \"" << c.timer << "\", display " << (c.display.empty() ? "none" : c.display[0]);
  }
}

TEST_F(InstallerLanguageTest, SpeaksTheTableItChose) {
  UseInstallerLanguage("en");
  const TTextMap english = SourceTable("installer/texts/tables/en.txt");
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english) EXPECT_EQ(Text(key), text) << key;
  UseInstallerLanguage("ru");
  EXPECT_EQ(Text("installer.installed", {"C:\\Program Files\\Timer"}),
            "Обратите внимание на папку C:\\Program Files\\Timer и на значок в System Tray");
}

}  // namespace
