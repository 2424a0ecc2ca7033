// Names Windows would misread as something other than a plain file.
#include "SafeFileName.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Windows opens the device whatever follows the first dot, and ignores blanks before it.
bool IsDeviceName(std::string_view bareName) {
  std::string_view stem = bareName.substr(0, bareName.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string upper = UpperAscii(stem);
  static const std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

}  // namespace

bool IsUnsafeFileName(std::string_view bareName) {
  if (bareName.empty() || bareName == "." || bareName == "..") return true;
  const bool badCharacter = std::any_of(bareName.begin(), bareName.end(), [](char c) {
    return std::string_view(":*?\"<>|").find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) < 0x20;
  });
  if (badCharacter) return true;
  if (bareName.back() == '.' || bareName.back() == ' ') return true;
  return IsDeviceName(bareName);
}
