// Whether text fits the code page it is declared in: UTF-8's well-formed sequences, and the bytes the
// single-byte code pages of Windows leave undefined.
#include <gtest/gtest.h>

#include "tools/vsftool/CodePageFit.h"

namespace {

// Two table-like tests pin down the code page check. The first fixes which code page numbers
// CanCheckCodePage accepts, with the neighbours 1249 and 1259 just outside the range among those
// refused. The second runs FirstMisfit over short texts and compares the line and the byte it
// reports, or expects no result where the text fits.
TEST(CodePageFit, TheCodePagesItKnows) {
  for (const unsigned codePage : {1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u, 65001u})
    EXPECT_TRUE(CanCheckCodePage(codePage)) << codePage;
  for (const unsigned codePage : {0u, 437u, 866u, 932u, 1200u, 1249u, 1259u, 20866u, 65000u})
    EXPECT_FALSE(CanCheckCodePage(codePage)) << codePage;
}

TEST(CodePageFit, FirstByteThatIsNoCharacter) {
  // Some literals are split, such as "\xD0" and "a", because a hex escape takes in each hex digit
  // that follows it.
  const struct {
    const char* row;
    unsigned codePage;
    std::string text;
    int line;  // 0: the text fits
    // For a broken UTF-8 sequence this is its lead byte, not the byte that breaks it: E2 82 before
    // a line end reports E2. It is not compared when line is 0.
    unsigned char byte;
  } cases[] = {
      {"UTF-8: ASCII", 65001, "[Up]\r\nHint=Up\r\n", 0, 0},
      {"UTF-8: Cyrillic", 65001, "Hint=Больше\n", 0, 0},
      {"UTF-8: three and four bytes, up to the last code point", 65001, "€ \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",
       0, 0},
      {"UTF-8: windows-1251 text", 65001, "[Up]\nHint=\xC1\xEE\xEB\xFC\xF8\xE5\n", 2, 0xC1},
      {"UTF-8: a continuation byte alone", 65001, "a\x80", 1, 0x80},
      {"UTF-8: an overlong slash", 65001, "\xC0\xAF", 1, 0xC0},
      {"UTF-8: an overlong three-byte form", 65001, "\xE0\x80\xAF", 1, 0xE0},
      {"UTF-8: an overlong four-byte form", 65001, "\xF0\x8F\xBF\xBF", 1, 0xF0},
      {"UTF-8: a surrogate", 65001, "\xED\xA0\x80", 1, 0xED},
      {"UTF-8: past U+10FFFF", 65001, "\xF4\x90\x80\x80", 1, 0xF4},
      {"UTF-8: a lead byte that never leads", 65001, "\xF5\x80\x80\x80", 1, 0xF5},
      {"UTF-8: cut short at the end", 65001, "ok\nHint=\xD0", 2, 0xD0},
      {"UTF-8: cut short at the line's end", 65001, "Hint=\xE2\x82\r\nMode=0\r\n", 1, 0xE2},
      {"UTF-8: a lead byte before ASCII", 65001,
       "\xD0"
       "a",
       1, 0xD0},
      {"1251: Cyrillic", 1251, "Hint=\xC1\xEE\xEB\xFC\xF8\xE5 \xA8\xB8 \x80\xFF", 0, 0},
      {"1251: its one hole", 1251, "Hint=\xC1\n\x98", 2, 0x98},
      {"1252: the euro sign and Latin letters", 1252, "\x80 \xC4\xE9\xFF", 0, 0},
      {"1252: a hole", 1252,
       "Hint=Gr\xF6\x9D"
       "e",
       1, 0x9D},
      {"1250: a hole", 1250, "\x8A\x83", 1, 0x83},
      {"1253: Greek letters", 1253, "\xC1\xE1\xF9", 0, 0},
      {"1253: a hole among the capitals", 1253, "\xD1\xD2", 1, 0xD2},
      {"1254: a hole", 1254, "\xD0\x8E", 1, 0x8E},
      {"1255: a hole after the points", 1255, "\xE0\xD9", 1, 0xD9},
      {"1256: every byte is a character", 1256, "\x81\x8D\x90\x9D\xFF", 0, 0},
      {"1257: a hole", 1257, "\xC0\xA1", 1, 0xA1},
      {"1258: a hole", 1258, "\xC3\x9E", 1, 0x9E},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::optional<TMisfit> misfit = FirstMisfit(c.codePage, c.text);
    // ASSERT leaves the test on a mismatch, so below the continue misfit is known to hold a value.
    ASSERT_EQ(misfit.has_value(), c.line != 0);
    if (!misfit) continue;
    EXPECT_EQ(misfit->Line, c.line);
    EXPECT_EQ(misfit->Byte, c.byte);
  }
}

}  // namespace
