// A table of texts as a translator writes it, and a text's placeholders filled.
#include <gtest/gtest.h>

#include "framework/base/TextTable.h"

namespace {

// Reads a whole table in one call and compares both results, the texts and the errors, then fills
// numbered placeholders from lists of values. A bad line costs only itself: reading goes on and
// the error is collected.
TEST(TextTable, ReadsKeysAndTextsAsATranslatorWritesThem) {
  const TTextTableRead read = ReadTextTable(
      "\xEF\xBB\xBF# a comment = not a text\r\n"
      "\n"
      "menu.exit = Выход\r\n"
      "  spaced.key   =   text with = inside  \n"
      "usage = Line one\\nLine two, C:\\Program Files, a \\\\n\n"
      "padded = \\      Восстановить окно\n"
      "empty =\n"
      "no equals sign\n"
      "= no key\n"
      "menu.exit = again\n"
      "last = no newline at the end");
  EXPECT_EQ(read.Texts, (TTextMap{{"menu.exit", "Выход"},
                                  {"spaced.key", "text with = inside"},
                                  {"usage", "Line one\nLine two, C:\\Program Files, a \\n"},
                                  {"padded", "      Восстановить окно"},
                                  {"empty", ""},
                                  {"last", "no newline at the end"}}));
  // Lines are counted from 1, with comments and blank lines included. A repeated key is reported
  // and its first text stays.
  EXPECT_EQ(read.Errors, (std::vector<std::string>{"8: no \"key = text\" here", "9: no \"key = text\" here",
                                                   "10: menu.exit again"}));
}

TEST(TextTable, FillsPlaceholdersInTheOrderTheTextHasThem) {
  // Values are numbered from 1. A placeholder without a value, or without its closing brace, stays
  // in the text as written.
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"«{1}»: {2}.", {"25m", "too long"}, "«25m»: too long."},
      {"{2} before {1}", {"a", "b"}, "b before a"},
      {"{1} and {1}", {"x"}, "x and x"},
      {"{3} has no value", {"a"}, "{3} has no value"},
      {"a value with {1} braces", {"{2}"}, "a value with {2} braces"},
      {"{", {"a"}, "{"},
      {"{1", {"a"}, "{1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.values), c.filled) << c.text;
}

}  // namespace
