// The UTF-8/UTF-16 codec: ill-formed UTF-8 is never read as the character its bits would spell.
#include <gtest/gtest.h>

#include <string>

#include "framework/base/Utf16.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// What a bare name would turn into: any of these reaching the system as a character (a dot, a
// separator, a nul) climbs out of a folder or cuts a path short.
struct TBadSequence {
  const char* what;
  std::string bytes;
  size_t replacements;  // one for each maximal part that could have begun a character (Unicode's practice)
};

const TBadSequence kBadSequences[] = {
    {"an overlong dot", "\xC0\xAE", 2},
    {"an overlong backslash", "\xC1\x9C", 2},
    {"an overlong slash, three bytes", "\xE0\x80\xAF", 3},
    {"an overlong dot, four bytes", "\xF0\x80\x80\xAE", 4},
    {"an overlong nul", "\xC0\x80", 2},
    {"an overlong of the last two-byte character", "\xE0\x9F\xBF", 3},
    {"a high surrogate", "\xED\xA0\x80", 3},
    {"a low surrogate", "\xED\xBF\xBF", 3},
    {"a surrogate pair encoded one by one", "\xED\xA0\xBD\xED\xB8\x80", 6},
    {"just past U+10FFFF", "\xF4\x90\x80\x80", 4},
    {"a lead byte past U+10FFFF", "\xF5\x80\x80\x80", 4},
    {"a five-byte form", "\xF8\x88\x80\x80\x80", 5},
    {"bytes that never begin anything", "\xFE\xFF", 2},
    {"a continuation byte alone", "\x80", 1},
    {"a two-byte form cut short", "\xC3", 1},
    {"a three-byte form cut short", "\xE2\x82", 1},
    {"a four-byte form cut short", "\xF0\x9F\x98", 1},
};

}  // namespace

// A name with a bad sequence is refused. Shown text keeps what surrounds it, and nothing but
// replacement characters stands in for it: in particular no ASCII character comes out of bytes that are
// not ASCII.
TEST(Utf16, IllFormedSequencesAreRefusedOrReplacedNeverRead) {
  for (const TBadSequence& bad : kBadSequences) {
    SCOPED_TRACE(bad.what);
    const std::string text = "a" + bad.bytes + "b";
    EXPECT_EQ(StrictUtf8ToWide(text), std::nullopt);
    EXPECT_EQ(Utf8ToWide(text), L"a" + std::wstring(bad.replacements, kReplacement) + L"b");
  }
}

TEST(Utf16, WellFormedTextGoesBothWaysUnchanged) {
  const std::string texts[] = {
      "Skin.ini",
      "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp",                 // Cyrillic
      "\xC2\x80 \xDF\xBF",                                    // the ends of the two-byte forms
      "\xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF",  // the three-byte forms around the surrogates
      "\xF0\x90\x80\x80 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",   // beyond the first plane, up to the last
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::wstring wide = Utf8ToWide(text);
    EXPECT_EQ(wide.find(kReplacement), std::wstring::npos);
    EXPECT_EQ(StrictUtf8ToWide(text), wide);
    EXPECT_EQ(WideToUtf8(wide), text);
  }
}

// An unpaired surrogate from the system is written as the replacement character, so the program never
// writes UTF-8 that its own decoder refuses.
TEST(Utf16, AnUnpairedSurrogateIsWrittenAsTheReplacementCharacter) {
  const std::wstring unpaired = {L'a', static_cast<wchar_t>(0xD800), L'b', static_cast<wchar_t>(0xDC00)};
  EXPECT_EQ(WideToUtf8(unpaired),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}
