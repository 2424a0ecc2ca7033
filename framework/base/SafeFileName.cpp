// Names Windows would misread as something other than a plain file.
#include "SafeFileName.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

namespace {

// Every character the rule looks for is ASCII, whatever the width of the name's units.
template <typename Char>
char32_t Unit(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

// Windows opens the device whatever follows the first dot, and ignores blanks before it.
template <typename Char>
bool IsDeviceName(std::basic_string_view<Char> bareName) {
  std::basic_string_view<Char> stem = bareName.substr(0, bareName.find(Char('.')));
  while (!stem.empty() && stem.back() == Char(' ')) stem.remove_suffix(1);
  std::string upper;
  for (const Char c : stem) {
    if (Unit(c) >= 0x80) return false;
    const char ascii = static_cast<char>(c);
    upper += ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - 'a' + 'A') : ascii;
  }
  static const std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

// The separators, : * ? " < > | and the control characters.
template <typename Char>
bool IsRefusedCharacter(Char c) {
  const char32_t unit = Unit(c);
  return unit < 0x20 || (unit < 0x80 && std::string_view("\\/:*?\"<>|").find(static_cast<char>(unit)) !=
                                            std::string_view::npos);
}

template <typename Char>
bool IsUnsafe(std::basic_string_view<Char> bareName) {
  if (bareName.empty()) return true;
  if (std::any_of(bareName.begin(), bareName.end(), IsRefusedCharacter<Char>)) return true;
  // "." and ".." end in a dot too.
  if (bareName.back() == Char('.') || bareName.back() == Char(' ')) return true;
  return IsDeviceName(bareName);
}

}  // namespace

bool IsUnsafeFileName(std::string_view bareName) { return IsUnsafe(bareName); }

bool IsUnsafeFileName(std::wstring_view bareName) { return IsUnsafe(bareName); }
