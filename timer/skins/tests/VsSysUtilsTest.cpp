// Text forms of rectangles, colours and fonts, and reading them from a skin description.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "timer/skins/VsSysUtils.h"

namespace {

// Expects an EConvertError naming the offending field.
template <typename Call>
void ExpectConvertError(Call call, const std::string& field, const std::string& row) {
  // An exception of another type is not caught here and fails the calling test. An empty field
  // gives the message "'' is not a valid integer value".
  try {
    call();
    ADD_FAILURE() << row << ": no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), "'" + field + "' is not a valid integer value") << row;
  }
}

TEST(VsSysUtils, NextTokenCutsAtTheFirstComma) {
  const struct {
    const char* text;
    const char* token;
    const char* rest;
  } cases[] = {{"a,b,c", "a", "b,c"}, {",b", "", "b"}, {"a,", "a", ""}, {"abc", "abc", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    // NextToken consumes its argument, so each row needs a string of its own: "a,b,c" returns "a"
    // and leaves "b,c". After "a," and "abc" alike the rest is empty, so the rest alone cannot
    // tell whether a comma was there.
    std::string text = c.text;
    EXPECT_EQ(NextToken(text), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// The last two fields are sizes, added to the first two: "10,20,30,40" gives right 10+30=40 and
// bottom 20+40=60. "$10" is hexadecimal 16, and fields after the fourth are ignored.
TEST(VsSysUtils, RectanglesAreLeftTopWidthHeight) {
  const struct {
    const char* text;
    TRect rect;
  } cases[] = {
      {"0,0,95,23", {0, 0, 95, 23}},
      {"10,20,30,40", {10, 20, 40, 60}},
      {"-5,$10,5,0", {-5, 16, 0, 16}},
      {"1,2,3,4,junk,more", {1, 2, 4, 6}},
      {"2147483647,0,1,0", {INT32_MAX, 0, INT32_MIN, 0}},  // wraps like the platform's integers
  };
  for (const auto& c : cases) EXPECT_EQ(StrToRect(c.text), c.rect) << c.text;
  EXPECT_EQ(RectToStr({10, 20, 40, 60}), "10,20,30,40");
}

// Three fields leave the fourth empty, and an empty field is an error, not zero. Spaces after a
// number are not trimmed, so "0 " is rejected as it stands.
TEST(VsSysUtils, RectangleWithAMissingOrBadFieldIsAConversionError) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {{"0,0,95", ""}, {"", ""}, {"0,0,95,23px", "23px"}, {"0,0 ,95,23", "0 "}};
  for (const auto& c : cases) ExpectConvertError([&] { StrToRect(c.text); }, c.field, c.text);
}

// Out-of-range fields wrap instead of failing: 511 is 0x1FF and keeps 255, 256 keeps 0, and -1
// keeps 255. A fourth field is ignored.
TEST(VsSysUtils, ColoursKeepTheLowEightBitsOfEachField) {
  const struct {
    const char* text;
    TColor color;
  } cases[] = {
      {"255,0,255", clFuchsia},
      {"511,0,255", clFuchsia},
      {"256,-1,0", RGBColor(0, 255, 0)},
      {"1,2,3,4", RGBColor(1, 2, 3)},
      {"$10,x20,0x30", RGBColor(16, 32, 48)},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToColor(c.text), c.color) << c.text;
  ExpectConvertError([] { StrToColor("255,0"); }, "", "two fields");
  ExpectConvertError([] { StrToColor("red,0,0"); }, "red", "a name");
}

TEST(VsSysUtils, ColorToStrWritesTheCurrentValue) {
  EXPECT_EQ(ColorToStr(RGBColor(1, 2, 3)), "1,2,3");
  // clNone is written as white, so a colour that goes through text does not come back as clNone.
  EXPECT_EQ(ColorToStr(clNone), "255,255,255");
  SetSystemColorResolver([](int index) { return index == 15 ? RGBColor(10, 20, 30) : clBlack; });
  EXPECT_EQ(ColorToStr(clBtnFace), "10,20,30");
  // The resolver is shared by the whole process, so it is reset to keep later tests from seeing
  // these colours.
  SetSystemColorResolver(nullptr);
}

// Writing uses the fixed order B, I, U, S, while reading takes any order and skips unknown
// characters, so "x i?" is just italic.
TEST(VsSysUtils, FontStylesAreLettersInAnyOrderAndCase) {
  EXPECT_EQ(FontStylesToStr(fsStrikeOut | fsBold | fsUnderline | fsItalic), "BIUS");
  EXPECT_EQ(FontStylesToStr(fsItalic | fsStrikeOut), "IS");
  EXPECT_EQ(FontStylesToStr(0), "");
  EXPECT_EQ(StrToFontStyles("sub"), fsStrikeOut | fsUnderline | fsBold);
  EXPECT_EQ(StrToFontStyles("x i?"), fsItalic);
  EXPECT_EQ(StrToFontStyles(""), 0);
}

// A size is the negated height times 72/96, rounded to nearest with halves away from zero: 11
// gives 8.25, so 8, and 14 gives 10.5, so 11. The way back multiplies by 96/72. For 2147483647
// that overflows, and the expected height is 1, in line with the -1 that Windows' MulDiv returns
// on overflow, negated.
TEST(VsSysUtils, FontSizesConvertThroughNinetySixPixelsPerInch) {
  const struct {
    int height;
    int size;
  } heights[] = {{-11, 8}, {-13, 10}, {-14, 11}, {-19, 14}, {-2, 2}, {19, -14}, {0, 0}};
  for (const auto& c : heights) {
    TFontDesc font;
    font.Height = c.height;
    EXPECT_EQ(font.Size(), c.size) << c.height;
  }
  const struct {
    int size;
    int height;
  } sizes[] = {{8, -11}, {14, -19}, {9, -12}, {-14, 19}, {0, 0}, {2147483647, 1}};
  for (const auto& c : sizes) {
    TFontDesc font;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height, c.height) << c.size;
  }
}

TEST(VsSysUtils, FontToStrWritesNameSizeStylesPitchCharset) {
  TFontDesc font;
  font.Name = "Arial";
  font.SetSize(14);
  font.Styles = fsBold | fsItalic;
  font.Pitch = fpFixed;
  font.Charset = 204;
  EXPECT_EQ(FontToStr(font), "Arial,14,BI,2,204");
  // A font without styles still writes its empty field, which keeps pitch and charset in their
  // places.
  EXPECT_EQ(FontToStr(TFontDesc()), "MS Sans Serif,8,,0,1");
}

TEST(VsSysUtils, StrToFontChangesOnlyTheFieldsPresent) {
  TFontDesc start;
  start.Name = "Tahoma";
  start.SetSize(10);
  start.Styles = fsUnderline;
  start.Pitch = fpVariable;
  start.Charset = 204;
  start.Color = clRed;
  const struct {
    const char* text;
    const char* name;
    int size;
    TFontStyles styles;
    TFontPitch pitch;
    int charset;
  } cases[] = {
      {"Arial,14,bi", "Arial", 14, fsBold | fsItalic, fpVariable, 204},
      {"", "Tahoma", 10, fsUnderline, fpVariable, 204},
      {"Arial", "Arial", 10, fsUnderline, fpVariable, 204},
      {",12", "", 12, fsUnderline, fpVariable, 204},
      {"Arial,big,,x,y", "Arial", 10, 0, fpVariable, 204},
      {"Arial,14,", "Arial", 14, fsUnderline, fpVariable, 204},
      {"Courier,9,S,2,0,extra", "Courier", 9, fsStrikeOut, fpFixed, 0},
      {"Arial,14,b,7,460", "Arial", 14, fsBold, fpDefault, 204},
  };
  for (const auto& c : cases) {
    TFontDesc font = start;
    EXPECT_EQ(&StrToFont(c.text, font), &font);
    EXPECT_EQ(font.Name, c.name) << c.text;
    EXPECT_EQ(font.Size(), c.size) << c.text;
    EXPECT_EQ(font.Styles, c.styles) << c.text;
    EXPECT_EQ(font.Pitch, c.pitch) << c.text;
    EXPECT_EQ(font.Charset, c.charset) << c.text;
    // The text form has no colour field, so the caller's colour must come through each row
    // unchanged.
    EXPECT_EQ(font.Color, clRed) << c.text;
  }
}

const TVsIni kSkin(TIniText{
    "[Up]\n"
    "ClipRect=0,0,95,23\n"
    "BadRect=0,0,95\n"
    "EmptyRect=\n"
    "MaskColor=255,0,255\n"
    "EmptyColor=\n"
    "[Hours]\n"
    "Font=Arial,14,bi\n"
    "EmptyFont=\n"});

// Only a missing key or section gives the default. A key with an empty value is parsed and fails
// on its first field. The lookup ignores case in both names.
TEST(VsSysUtils, ReadRectFallsBackToTheDefaultOnlyWhenAbsent) {
  const TRect bounds{5, 6, 15, 26};
  EXPECT_EQ(ReadRect(kSkin, "up", "CLIPRECT", bounds), (TRect{0, 0, 95, 23}));
  EXPECT_EQ(ReadRect(kSkin, "Up", "Rect", bounds), bounds);
  EXPECT_EQ(ReadRect(kSkin, "Nowhere", "Rect", bounds), bounds);
  ExpectConvertError([&] { ReadRect(kSkin, "Up", "BadRect", bounds); }, "", "three fields");
  ExpectConvertError([&] { ReadRect(kSkin, "Up", "EmptyRect", bounds); }, "", "empty value");
}

// An absent key sends the default through its text form, so clNone comes back as white and
// clBtnFace as the resolved 10,20,30. An empty value gives clNone whatever the default is.
TEST(VsSysUtils, ReadColorTurnsTheDefaultIntoRedGreenBlueFirst) {
  SetSystemColorResolver([](int index) { return index == 15 ? RGBColor(10, 20, 30) : clBlack; });
  const struct {
    const char* key;
    TColor fallback;
    TColor expected;
  } cases[] = {
      {"MaskColor", clNone, clFuchsia}, {"Absent", clNone, clWhite},
      {"EmptyColor", clNone, clNone},   {"EmptyColor", clBlack, clNone},
      {"Absent", clBlack, clBlack},     {"Absent", clBtnFace, RGBColor(10, 20, 30)},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadColor(kSkin, "Up", c.key, c.fallback), c.expected) << c.key;
  SetSystemColorResolver(nullptr);
}

TEST(VsSysUtils, ReadFontKeepsWhatTheValueDoesNotName) {
  TFontDesc label;
  label.Name = "Tahoma";
  label.Pitch = fpFixed;
  label.Charset = 204;
  label.Color = clRed;
  TFontDesc font = label;
  EXPECT_EQ(&ReadFont(kSkin, "Hours", "Font", font), &font);
  EXPECT_EQ(FontToStr(font), "Arial,14,BI,2,204");
  EXPECT_EQ(font.Color, clRed);

  // For a font an empty value means the same as an absent key, unlike for rectangles and colours.
  for (const char* key : {"Absent", "EmptyFont"}) {
    font = label;
    EXPECT_EQ(ReadFont(kSkin, "Hours", key, font), label) << key;
  }
}

}  // namespace
