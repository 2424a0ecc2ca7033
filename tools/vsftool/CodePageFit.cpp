// The bytes that are no character: UTF-8's malformed sequences and the holes of Windows' single-byte
// code pages.
#include "CodePageFit.h"

#include <algorithm>
#include <vector>

#include "framework/base/TextLines.h"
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

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none: no
// overlong forms, no surrogates, nothing above U+10FFFF (Unicode's table of well-formed sequences).
size_t Utf8SequenceLength(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead == 0xE0)
    length = 3, low = 0xA0;
  else if (lead == 0xED)
    length = 3, high = 0x9F;
  else if (lead >= 0xE1 && lead <= 0xEF)
    length = 3;
  else if (lead == 0xF0)
    length = 4, low = 0x90;
  else if (lead == 0xF4)
    length = 4, high = 0x8F;
  else if (lead >= 0xF1 && lead <= 0xF3)
    length = 4;
  else
    return 0;
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

std::optional<unsigned char> FirstNonUtf8Byte(const std::string& line) {
  for (size_t at = 0; at < line.size();) {
    const size_t length = Utf8SequenceLength(line, at);
    if (length == 0) return static_cast<unsigned char>(line[at]);
    at += length;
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
