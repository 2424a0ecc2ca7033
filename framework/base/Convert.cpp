// Integer parsing and formatting.
#include "Convert.h"

#include "Exceptions.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the hexadecimal prefix at position, or 0 when the digits are decimal.
size_t HexPrefixLength(const std::string& text, size_t position) {
  const char first = position < text.size() ? text[position] : '\0';
  if (first == '$' || first == 'x' || first == 'X') return 1;
  const char second = position + 1 < text.size() ? text[position + 1] : '\0';
  if (first == '0' && (second == 'x' || second == 'X')) return 2;
  return 0;
}

}  // namespace

// The sign applies to the value whatever its base, so "-$10" is -16, and the range check is on the
// signed result: "-0x80000000" is the lowest integer while "0x80000000" is out of range rather than
// wrapping to a negative number.
bool TryStrToInt(const std::string& text, int32_t& value) {
  size_t position = 0;
  while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
    negative = text[position] == '-';
    ++position;
  }
  const size_t prefix = HexPrefixLength(text, position);
  const int base = prefix > 0 ? 16 : 10;
  position += prefix;
  if (position == text.size()) return false;

  // The largest magnitude the sign allows; checking after each digit keeps the sum far from overflow.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; position < text.size(); ++position) {
    const int digit = HexDigitValue(text[position]);
    if (digit < 0 || digit >= base) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return false;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

int32_t StrToInt(const std::string& text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError::NotAnInteger(text);
  return value;
}

int32_t StrToIntDef(const std::string& text, int32_t fallback) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

std::string FoldAsciiCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
