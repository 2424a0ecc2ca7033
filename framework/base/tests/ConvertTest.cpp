// The integer text rule: blanks, signs, hexadecimal prefixes, range and what fails.
#include <gtest/gtest.h>

#include "framework/base/Convert.h"
#include "framework/base/Exceptions.h"

namespace {

// Runs the integer conversions over one table of texts, then pins down where the three readers
// differ on text they refuse: TryStrToInt returns false, StrToInt throws an error that quotes the
// text, and StrToIntDef returns the caller's fallback. The remaining tests cover writing integers
// as decimal and lowering letters. Each test stands alone and shares no state.
struct Case {
  const char* text;
  bool valid;
  int32_t value;
};

// The range applies to the signed value, in hexadecimal too. 0x80000000 is 2147483648, one above
// INT32_MAX, so it is refused and not wrapped to a negative number, while -$80000000 is exactly
// INT32_MIN and is accepted.
const Case kCases[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"   42", true, 42},
    {"\t7", true, 7},
    {"+42", true, 42},
    {"-42", true, -42},
    {"000000000000000042", true, 42},
    {"$1f", true, 31},
    {"x1F", true, 31},
    {"X1f", true, 31},
    {"0x1F", true, 31},
    {"0XaB", true, 171},
    {"-0x10", true, -16},
    {"+$10", true, 16},
    {"2147483647", true, INT32_MAX},
    {"-2147483648", true, INT32_MIN},
    {"0x7FFFFFFF", true, INT32_MAX},
    {"-$80000000", true, INT32_MIN},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"0x80000000", false, 0},
    {"$FFFFFFFF", false, 0},
    {"99999999999999999999", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"x", false, 0},
    {"42 ", false, 0},
    {"4 2", false, 0},
    {"42abc", false, 0},
    {"1f", false, 0},
    {"- 5", false, 0},
    {"--5", false, 0},
    {"0x-5", false, 0},
    {"$$5", false, 0},
    {"0$5", false, 0},
    {"1.5", false, 0},
    {"0xG", false, 0},
};

TEST(Convert, TryStrToIntFollowsTheIntegerRule) {
  for (const Case& c : kCases) {
    // No row expects 12345, so a valid row passes only if the call really stores its result.
    int32_t value = 12345;
    EXPECT_EQ(TryStrToInt(c.text, value), c.valid) << "'" << c.text << "'";
    if (c.valid) {
      EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
  }
}

TEST(Convert, StrToIntNamesTheTextItRefuses) {
  EXPECT_EQ(StrToInt(" -$a"), -10);
  try {
    StrToInt("12a");
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'12a' is not a valid integer value");
  }
}

TEST(Convert, StrToIntDefGivesTheFallbackOnlyForInvalidText) {
  // A valid 0 must come back as 0: the fallback may not be chosen by testing the result for zero.
  EXPECT_EQ(StrToIntDef("0", 9), 0);
  EXPECT_EQ(StrToIntDef("0x80000000", 9), 9);
  EXPECT_EQ(StrToIntDef("", -1), -1);
}

TEST(Convert, IntToStrWritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(INT32_MAX), "2147483647");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

TEST(Convert, FoldAsciiCaseLowersOnlyTheAsciiCapitals) {
  // @ and [ are the neighbours of A and Z, so they catch a range that is off by one.
  EXPECT_EQ(FoldAsciiCase("StOP-Show/AZ@[`"), "stop-show/az@[`");
  EXPECT_EQ(FoldAsciiCase("Таймер ЧМ"), "Таймер ЧМ");
}

}  // namespace
