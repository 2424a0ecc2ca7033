// Entry name rules: bare names and the names Windows would misread.
#include "ZipNames.h"

#include <algorithm>
#include <array>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Windows opens the device whatever follows the first dot, and ignores blanks before it.
bool IsDeviceName(const std::string& bareName) {
  std::string stem = bareName.substr(0, bareName.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  stem = UpperAscii(stem);
  static const std::array<const char*, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string ZipBareName(const std::string& path) {
  size_t end = path.size();
  if (end > 0 && IsSeparator(path[end - 1])) --end;
  size_t start = end;
  while (start > 0 && !IsSeparator(path[start - 1])) --start;
  return path.substr(start, end - start);
}

bool IsUnsafeZipName(const std::string& bareName) {
  if (bareName.empty() || bareName == "." || bareName == "..") return true;
  const bool badCharacter = std::any_of(bareName.begin(), bareName.end(), [](char c) {
    return c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
  if (badCharacter) return true;
  if (bareName.back() == '.' || bareName.back() == ' ') return true;
  return IsDeviceName(bareName);
}
