// The bytes that are no character: UTF-8's malformed sequences and the holes of Windows' single-byte
// code pages.
#include "CodePageFit.h"

#include <algorithm>
#include <vector>

#include "framework/base/TextLines.h"
#include "framework/base/Utf16.h"
#include "timer/skins/SkinCodePage.h"

namespace {

struct TUndefinedBytes {
  unsigned CodePage;
  std::vector<unsigned char> Bytes;
};

// The bytes the code pages' mapping tables leave undefined (Microsoft's tables as Unicode publishes
// them); 1256 defines all 256.
const TUndefinedBytes kUndefined[] = {
    {1250, {0x81, 0x83, 0x88, 0x90, 0x98}},
    {1251, {0x98}},
    {1252, {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
    {1253,
     {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF}},
    {1254, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
    {1255, {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F,
            0xCA, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF}},
    {1256, {}},
    {1257, {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5}},
    {1258, {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E}},
};

const TUndefinedBytes* UndefinedBytesOf(unsigned codePage) {
  for (const TUndefinedBytes& table : kUndefined)
    if (table.CodePage == codePage) return &table;
  return nullptr;
}

// The program's own decoder says what is well-formed: no overlong forms, no surrogates, nothing above
// U+10FFFF, nothing cut short.
std::optional<unsigned char> FirstNonUtf8Byte(const std::string& line) {
  for (std::string_view rest = line; !rest.empty();) {
    const TUtf8Sequence sequence = DecodeUtf8Sequence(rest);
    if (!sequence.CodePoint) return static_cast<unsigned char>(rest.front());
    rest.remove_prefix(sequence.Length);
  }
  return std::nullopt;
}

std::optional<unsigned char> FirstUndefinedByte(const std::string& line, const TUndefinedBytes& table) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::find(table.Bytes.begin(), table.Bytes.end(), byte) != table.Bytes.end()) return byte;
  }
  return std::nullopt;
}

}  // namespace

bool CanCheckCodePage(unsigned codePage) {
  return codePage == kUtf8CodePage || UndefinedBytesOf(codePage) != nullptr;
}

std::optional<TMisfit> FirstMisfit(unsigned codePage, const std::string& text) {
  const TUndefinedBytes* table = UndefinedBytesOf(codePage);
  if (codePage != kUtf8CodePage && !table) return std::nullopt;
  int lineNumber = 0;
  for (const std::string& line : SplitLines(text)) {
    ++lineNumber;
    const std::optional<unsigned char> byte =
        table ? FirstUndefinedByte(line, *table) : FirstNonUtf8Byte(line);
    if (byte) return TMisfit{lineNumber, *byte};
  }
  return std::nullopt;
}
