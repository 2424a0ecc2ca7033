// The INI reader: line syntax, case-insensitive names, absent versus empty, typed reads, files.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/base/MemIniFile.h"
#include "framework/base/Stream.h"
#include "framework/testsupport/TestSupport.h"

namespace {

// Reads one text that packs the awkward lines of the syntax together, then asks for strings, line
// numbers, sections, integers and booleans. Each of these tests parses the text into its own
// reader, so they share the text but no state. The last test goes through a file on disk instead.
// Adding or removing a line here shifts the line numbers that the string cases expect.
const char kIni[] =
    "orphan=before any section\r\n"
    "  [ Skin ]  \r\n"
    "Hint = a = b \r\n"
    "Empty=\r\n"
    "  ; Hidden=comment\r\n"
    ";Commented=1\r\n"
    "NoEquals\r\n"
    "\r\n"
    "Mode=  $10\n"
    "Negative=-3\n"
    "Junk=12px\n"
    "Zero=0\n"
    "Twice=first\n"
    "TWICE=second\n"
    "[Header\n"
    "Open=still in Skin\n"
    "[Other]\n"
    "Hint=other\n"
    "[skin]\n"
    "Hint=repeated section\n"
    "Late=joined\n"
    "[Empty section]\n"
    "\tTabbed\t=\tvalue\t";

struct StringCase {
  const char* section;
  const char* key;
  const char* expected;  // nullptr: absent, so the default comes back
  int line;              // where a skin author is sent to: the line of the value read, counted from 1
};

TEST(MemIniFile, ReadStringFollowsTheLineSyntax) {
  const TMemIniFile ini(TIniText{kIni});
  const StringCase cases[] = {
      {"Skin", "Hint", "a = b", 3},
      {"SKIN", "hINT", "a = b", 3},
      {"Skin", "Empty", "", 4},
      {"Skin", "Hidden", nullptr, 0},
      {"Skin", ";Commented", nullptr, 0},
      {"Skin", "NoEquals", nullptr, 0},
      {"Skin", "orphan", nullptr, 0},
      {"", "orphan", nullptr, 0},
      {"Skin", "Mode", "$10", 9},
      {"Skin", "Twice", "first", 13},
      {"Skin", "Open", "still in Skin", 16},
      {"Skin", "Late", "joined", 21},
      {"Other", "Hint", "other", 18},
      {"Empty section", "Tabbed", "value", 23},
      {"Missing", "Hint", nullptr, 0},
  };
  for (const StringCase& c : cases) {
    // No value in the text is "<default>", so getting it back means that the key was not found.
    const std::string expected = c.expected ? c.expected : "<default>";
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), expected) << c.section << "/" << c.key;
    EXPECT_EQ(ini.ValueExists(c.section, c.key), c.expected != nullptr) << c.section << "/" << c.key;
    EXPECT_EQ(ini.LineOf(c.section, c.key), c.line) << c.section << "/" << c.key;
  }
}

TEST(MemIniFile, SectionsExistByHeaderAlone) {
  const TMemIniFile ini(TIniText{kIni});
  EXPECT_TRUE(ini.SectionExists("skin"));
  EXPECT_TRUE(ini.SectionExists("EMPTY SECTION"));
  EXPECT_FALSE(ini.SectionExists("Header"));
  EXPECT_FALSE(ini.SectionExists("Missing"));
}

TEST(MemIniFile, NonIntegerValuesReadAsAbsent) {
  const TMemIniFile ini(TIniText{kIni});
  // Booleans are read with both defaults, since one alone could hide a fallback: Junk follows the
  // default each time, while Negative is true both times because any integer but zero counts as
  // true.
  const struct {
    const char* key;
    int32_t integer;
    bool whenDefaultFalse;
    bool whenDefaultTrue;
  } cases[] = {
      {"Mode", 16, true, true},  {"Negative", -3, true, true}, {"Zero", 0, false, false},
      {"Junk", 99, false, true}, {"Empty", 99, false, true},   {"Absent", 99, false, true},
      {"Hint", 99, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ini.ReadInteger("Skin", c.key, 99), c.integer) << c.key;
    EXPECT_EQ(ini.ReadBool("Skin", c.key, false), c.whenDefaultFalse) << c.key;
    EXPECT_EQ(ini.ReadBool("Skin", c.key, true), c.whenDefaultTrue) << c.key;
  }
}

TEST(MemIniFile, ReadsTheWholeFileAndRefusesAMissingOne) {
  const std::string path = JoinPath(ScratchDir("memini"), "Skin.ini");
  const std::string text =
      "[Defaults]\r\nMode=0\r\nSignature=\xCF\xF0\xE8\r\n";  // ANSI bytes stay as they are
  // The text is written as raw bytes, so its line ends and ANSI letters reach the reader
  // unconverted.
  WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
  const TMemIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("Defaults", "Mode", 1), 0);
  EXPECT_EQ(ini.ReadString("Defaults", "Signature", ""), "\xCF\xF0\xE8");
  EXPECT_THROW(TMemIniFile(path + ".missing"), EFOpenError);
}

}  // namespace
