// A description's code page: what its bytes declare, and which code page the timer then reads it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "timer/skins/SkinCodePage.h"

namespace {

// Each row feeds raw description bytes to DeclaredCodePage and checks four results together, so a
// row also pins down what must stay unset.
TEST(SkinCodePage, WhatTheBytesDeclare) {
  const struct {
    const char* row;
    std::string bytes;
    // Zero means that no code page is declared. A missing key, an empty value and a refused value
    // all give it, and keyRefused and keyLine tell them apart. A dollar sign starts a hexadecimal
    // number: $4E3 is 4 * 256 + 14 * 16 + 3 = 1251.
    unsigned codePage;
    // Only the three bytes at the very start count as a mark. The mark wins over the key: with
    // CodePage=1251 behind it the expected result is still 65001.
    bool byteOrderMark;
    // True when the key holds text that names no acceptable code page: a word, a number with
    // something after it, a negative or too large number, or one of the numbers the last rows rule
    // out, such as 0, 1200 and 12001. An empty value is not a refusal.
    bool keyRefused;
    int keyLine;
  } cases[] = {
      {"nothing at all", "", 0, false, false, 0},
      {"no key", "[Defaults]\r\nMode=1\r\n", 0, false, false, 0},
      {"a number", "; texts in Russian\r\n[Defaults]\r\nCodePage=1251\r\n", 1251, false, false, 3},
      {"any letter case, blanks around", "[defaults]\ncodepage = 1252 \n", 1252, false, false, 2},
      {"UTF-8 by name", "[Defaults]\nCodePage=UTF-8\n", 65001, false, false, 2},
      {"utf-8 by name in small letters", "[Defaults]\nCodePage=utf-8\n", 65001, false, false, 2},
      {"UTF-8 by number", "[Defaults]\nCodePage=65001\n", 65001, false, false, 2},
      {"a number as every number of a description is read", "[Defaults]\nCodePage=$4E3\n", 1251, false, false,
       2},
      {"an empty value declares none", "[Defaults]\nCodePage=\n", 0, false, false, 2},
      {"in another section it is no declaration", "[Skin]\nCodePage=1251\n", 0, false, false, 0},
      {"before any section it is no declaration", "CodePage=1251\n[Defaults]\n", 0, false, false, 0},
      {"a byte-order mark", "\xEF\xBB\xBF[Defaults]\r\nMode=0\r\n", 65001, true, false, 0},
      {"a byte-order mark outweighs the key", "\xEF\xBB\xBF[Defaults]\r\nCodePage=1251\r\n", 65001, true,
       false, 2},
      {"the mark's bytes later in the text are no mark", "[Skin]\nHint=\xEF\xBB\xBF\n", 0, false, false, 0},
      // Shift-JIS letters whose second byte is a bracket or a backslash break no line of the INI.
      {"multibyte letters before the key", "[Skin]\nHint=\x83\x5D\x83\x5C\n[Defaults]\nCodePage=932\n", 932,
       false, false, 4},
      {"a word", "[Defaults]\nCodePage=Cyrillic\n", 0, false, true, 2},
      {"UTF8 without its hyphen", "[Defaults]\nCodePage=UTF8\n", 0, false, true, 2},
      {"a number and a word", "[Defaults]\nCodePage=1251 Cyrillic\n", 0, false, true, 2},
      {"a negative number", "[Defaults]\nCodePage=-1251\n", 0, false, true, 2},
      {"past the last code page", "[Defaults]\nCodePage=65536\n", 0, false, true, 2},
      {"past every integer", "[Defaults]\nCodePage=99999999999\n", 0, false, true, 2},
      {"the system's own ANSI code page by its stand-in", "[Defaults]\nCodePage=0\n", 0, false, true, 2},
      {"the OEM code page's stand-in", "[Defaults]\nCodePage=1\n", 0, false, true, 2},
      {"the thread's code page's stand-in", "[Defaults]\nCodePage=3\n", 0, false, true, 2},
      {"the symbol font's", "[Defaults]\nCodePage=42\n", 0, false, true, 2},
      {"UTF-16", "[Defaults]\nCodePage=1200\n", 0, false, true, 2},
      {"UTF-32, big-endian", "[Defaults]\nCodePage=12001\n", 0, false, true, 2},
  };
  for (const auto& c : cases) {
    // Adds the row's name to any failure below, as the four checks carry no message of their own.
    SCOPED_TRACE(c.row);
    const TDeclaredCodePage declared = DeclaredCodePage(c.bytes);
    EXPECT_EQ(declared.CodePage(), c.codePage);
    EXPECT_EQ(declared.ByteOrderMark, c.byteOrderMark);
    EXPECT_EQ(declared.KeyRefused, c.keyRefused);
    EXPECT_EQ(declared.KeyLine, c.keyLine);
  }
}

TEST(SkinCodePage, TheKeyAsWrittenAndTheCodePageItNamesBesideAByteOrderMark) {
  // The blank after the equals sign is there on purpose: Key must come back without it.
  // KeyCodePage keeps the 1251 the key asked for, although CodePage() answers with the mark's
  // UTF-8.
  const TDeclaredCodePage declared = DeclaredCodePage("\xEF\xBB\xBF[Defaults]\nCodePage= 1251\n");
  EXPECT_EQ(declared.Key, "1251");
  EXPECT_EQ(declared.KeyCodePage, 1251u);
  EXPECT_EQ(declared.CodePage(), kUtf8CodePage);
}

TEST(SkinCodePage, OnlyALeadingByteOrderMarkIsTakenOff) {
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF[Skin]"), "[Skin]");
  // One call removes one mark, so of two marks in a row the second stays as text.
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF\xEF\xBB\xBF"), "\xEF\xBB\xBF");
  EXPECT_EQ(WithoutByteOrderMark("[Skin]\xEF\xBB\xBF"), "[Skin]\xEF\xBB\xBF");
  // Two of the mark's three bytes are no mark and must come back unchanged.
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

// A system that has Cyrillic and UTF-8 but not the Western code page.
bool HasCyrillicAndUtf8(unsigned codePage) { return codePage == 1251 || codePage == 65001; }
// Fills the ToUtf8 member only. The tests below look at the chosen code page number and not at
// converted text, so returning the input is enough.
std::string Unconverted(unsigned, const std::string& text) { return text; }

TEST(SkinCodePage, TheDeclaredCodePageIsReadWhereTheSystemHasItElseTheSystemsAnsiOne) {
  const TSystemCodePages system{.Has = HasCyrillicAndUtf8, .ToUtf8 = Unconverted};
  const struct {
    const char* row;
    std::string bytes;
    // The code page expected from the choice, not the declared one. For 1252 the fake system's Has
    // answers false, so the row expects kSystemAnsiCodePage; a refused key and a missing one end
    // there as well.
    unsigned read;
  } cases[] = {
      {"declared and present", "[Defaults]\nCodePage=1251\n", 1251},
      {"UTF-8 by name", "[Defaults]\nCodePage=UTF-8\n", 65001},
      {"UTF-8 by its byte-order mark", "\xEF\xBB\xBF[Skin]\n", 65001},
      {"declared, but the system lacks it", "[Defaults]\nCodePage=1252\n", kSystemAnsiCodePage},
      {"a code page no system has", "[Defaults]\nCodePage=12345\n", kSystemAnsiCodePage},
      {"no code page named", "[Defaults]\nCodePage=Cyrillic\n", kSystemAnsiCodePage},
      {"none declared", "[Defaults]\nMode=0\n", kSystemAnsiCodePage},
  };
  for (const auto& c : cases) EXPECT_EQ(CodePageToRead(DeclaredCodePage(c.bytes), system), c.read) << c.row;
}

// The system's stand-in for the ANSI code page is never asked about: it is always there.
TEST(SkinCodePage, TheSystemIsAskedOnlyAboutADeclaredCodePage) {
  // Static, so that the lambda below can reach it without a capture. Static storage outlives one
  // run of the test, hence the clear() before use.
  static std::vector<unsigned> asked;
  asked.clear();
  const TSystemCodePages system{.Has =
                                    [](unsigned codePage) {
                                      asked.push_back(codePage);
                                      // The answer is always no, so even the declared 1251 ends at
                                      // the ANSI code page. The result alone could not show
                                      // whether the system was asked; the recorded list does.
                                      return false;
                                    },
                                .ToUtf8 = Unconverted};
  EXPECT_EQ(CodePageToRead(DeclaredCodePage("[Defaults]\nMode=0\n"), system), kSystemAnsiCodePage);
  EXPECT_EQ(CodePageToRead(DeclaredCodePage("[Defaults]\nCodePage=x\n"), system), kSystemAnsiCodePage);
  // Neither a missing key nor a refused one may lead to a question, because there is no code page
  // to ask about.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(CodePageToRead(DeclaredCodePage("[Defaults]\nCodePage=1251\n"), system), kSystemAnsiCodePage);
  // Comparing the whole list also proves that the question was put once and not repeated.
  EXPECT_EQ(asked, std::vector<unsigned>{1251});
}

}  // namespace
