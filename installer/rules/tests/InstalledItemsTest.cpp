// What an install writes: the installed programs entry's values and types, the size it states, the
// shortcuts' files; and the table's shape that the uninstall relies on.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "installer/rules/InstalledItems.h"
#include "product/Product.h"

namespace {

using K = TEntryValue::TKind;

TEST(InstalledItemsTest, TheEntryHoldsEveryValueTheInstalledProgramsListReads) {
  const std::string folder = "C:\\Program Files\\Timer";
  const std::vector<TEntryValue> expected = {
      {"DisplayName", K::Text, "Timer Lumeva"},
      {"UninstallString", K::Text, "\"C:\\Program Files\\Timer\\Versadil.exe\" -Uninstall"},
      {"QuietUninstallString", K::Text, "\"C:\\Program Files\\Timer\\Versadil.exe\" -Uninstall -Quiet"},
      {"DisplayIcon", K::Text, "C:\\Program Files\\Timer\\Timer.exe,0"},
      {"DisplayVersion", K::Text, kProductVersion},
      {"Publisher", K::Text, "Lumeva"},
      {"InstallLocation", K::Text, folder},
      {"EstimatedSize", K::Number, "", 801},
      {"NoModify", K::Number, "", 1},
      {"NoRepair", K::Number, "", 1},
  };
  EXPECT_EQ(UninstallEntryValues(folder, 800 * 1024 + 1), expected);
}

TEST(InstalledItemsTest, TheVersionIsDottedNumbers) {
  const std::string version = kProductVersion;
  ASSERT_FALSE(version.empty());
  int dots = 0;
  for (char c : version) {
    if (c == '.')
      ++dots;
    else
      EXPECT_TRUE(c >= '0' && c <= '9') << version;
  }
  EXPECT_EQ(dots, 2) << version;
}

TEST(InstalledItemsTest, TheSizeIsInKibRoundedUpAndHeldWithin32Bits) {
  const std::pair<uint64_t, uint32_t> kCases[] = {
      {0, 0}, {1, 1}, {1023, 1}, {1024, 1}, {1025, 2}, {4398046511104ULL, 4294967295U}, {~0ULL, 4294967295U}};
  for (const auto& [bytes, kb] : kCases) EXPECT_EQ(EstimatedSizeKb(bytes), kb) << bytes;
}

TEST(InstalledItemsTest, ShortcutsOpenTheTimerAndTheHelpInTheInstallersLanguage) {
  EXPECT_EQ(ShortcutTargetFile(TShortcutTarget::Timer, "de"), "Timer.exe");
  EXPECT_EQ(ShortcutTargetFile(TShortcutTarget::Help, "ru"), "ReadMe.chm");
  for (const char* language : {"en", "uk", "ja"})
    EXPECT_EQ(ShortcutTargetFile(TShortcutTarget::Help, language), "ReadMe.en.chm") << language;
  // Every target is a file the install puts in the folder.
  for (const TShortcut& shortcut : kShortcuts) {
    for (const char* language : {"ru", "en"}) {
      const std::string file = ShortcutTargetFile(shortcut.Target, language);
      bool installed = false;
      for (const char* name : kDistributionFiles) installed = installed || file == name;
      EXPECT_TRUE(installed) << file;
    }
  }
}

// The uninstall finds a shortcut by its place and name alone: two alike would be one file, and only the
// desktop's is left to a switch.
TEST(InstalledItemsTest, EachShortcutHasAPlaceAndNameOfItsOwn) {
  std::set<std::pair<TShortcutPlace, std::string>> seen;
  for (const TShortcut& shortcut : kShortcuts) {
    EXPECT_TRUE(seen.emplace(shortcut.Place, shortcut.Name).second) << shortcut.Name;
    EXPECT_EQ(shortcut.OnRequest, shortcut.Place == TShortcutPlace::Desktop) << shortcut.Name;
  }
}

}  // namespace
