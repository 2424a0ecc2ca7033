// The values of what an install writes.
#include "InstalledItems.h"

#include <algorithm>
#include <limits>

#include "product/Product.h"

// The language is compared exactly: "ru" gets the Russian help, while "RU" or "ru-RU" would get
// the English one.
std::string ShortcutTargetFile(TShortcutTarget target, const std::string& language) {
  if (target == TShortcutTarget::Timer) return "Timer.exe";
  return language == "ru" ? "ReadMe.chm" : "ReadMe.en.chm";
}

uint32_t EstimatedSizeKb(uint64_t bytes) {
  // The remainder is tested rather than 1023 added beforehand, which would wrap around near the
  // top of 64 bits. 1025 bytes give 1 + 1 = 2.
  const uint64_t kb = bytes / 1024 + (bytes % 1024 != 0);
  // The limit is applied in 64 bits, before narrowing: 4398046511104 bytes are 4294967296 KiB,
  // which a bare cast would turn into 0.
  return static_cast<uint32_t>(std::min<uint64_t>(kb, std::numeric_limits<uint32_t>::max()));
}

std::string UninstallCommand(const std::string& installFolder) {
  return "\"" + installFolder + "\\" + kInstallerFile + "\" -Uninstall";
}

std::string QuietUninstallCommand(const std::string& installFolder) {
  return UninstallCommand(installFolder) + " -Quiet";
}

// Numbers carry an empty text because Number is the fourth field. The test compares the whole
// list, so order and kinds count too.
std::vector<TEntryValue> UninstallEntryValues(const std::string& installFolder, uint64_t installedBytes) {
  using K = TEntryValue::TKind;
  return {
      {"DisplayName", K::Text, kUninstallEntry},
      {"UninstallString", K::Text, UninstallCommand(installFolder)},
      {"QuietUninstallString", K::Text, QuietUninstallCommand(installFolder)},
      {"DisplayIcon", K::Text, installFolder + "\\Timer.exe,0"},
      {"DisplayVersion", K::Text, kProductVersion},
      {"Publisher", K::Text, kProductPublisher},
      {"InstallLocation", K::Text, installFolder},
      {"EstimatedSize", K::Number, "", EstimatedSizeKb(installedBytes)},
      // The installer has nothing to change or mend in place: a new install does that.
      {"NoModify", K::Number, "", 1},
      {"NoRepair", K::Number, "", 1},
  };
}
