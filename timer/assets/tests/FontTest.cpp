// The digit font my.ttf as the labels use it: picked by face name with the symbol character set, and drawn.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedFile.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Handles.h"

namespace {

const wchar_t kFace[] = L"it's";
// The digit labels ask for this character height; their boxes are 32 pixels tall.
const int kLabelCharacterHeight = 29;
const int kLabelHeight = 32;
const int kHmsLabelWidth = 136;

std::wstring FontFilePath() { return GeneratedFile("my.ttf"); }

UniqueFont CreateLabelFont(const wchar_t* face, int weight = FW_NORMAL) {
  return UniqueFont(CreateFontW(-kLabelCharacterHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                DEFAULT_PITCH, face));
}

// Which pixels a text darkens when drawn black on white from the top-left corner, as a label draws it.
struct Ink {
  std::vector<bool> pixels;
  RECT bounds = {0, 0, 0, 0};

  bool Covers(const Ink& other) const {
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (other.pixels[i] && !pixels[i]) return false;
    }
    return true;
  }
};

class Canvas {
 public:
  static const int kWidth = 160;
  static const int kHeight = 40;

  Canvas() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<const DWORD*>(bits);
  }

  HDC dc() const { return dc_.get(); }

  Ink Draw(HFONT font, const std::wstring& text) {
    ScopedSelect bitmap(dc_.get(), bitmap_.get());
    ScopedSelect selected_font(dc_.get(), font);
    (void)PatBlt(dc_.get(), 0, 0, kWidth, kHeight, WHITENESS);
    (void)SetBkMode(dc_.get(), TRANSPARENT);
    (void)SetTextColor(dc_.get(), RGB(0, 0, 0));
    RECT area = {0, 0, kWidth, kHeight};
    (void)DrawTextW(dc_.get(), text.c_str(), static_cast<int>(text.size()), &area, DT_EXPANDTABS);
    (void)GdiFlush();

    Ink ink;
    ink.pixels.resize(kWidth * kHeight);
    ink.bounds = {kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if ((bits_[y * kWidth + x] & 0xFFFFFF) == 0xFFFFFF) continue;
        ink.pixels[y * kWidth + x] = true;
        ink.bounds = {std::min<LONG>(ink.bounds.left, x), std::min<LONG>(ink.bounds.top, y),
                      std::max<LONG>(ink.bounds.right, x + 1), std::max<LONG>(ink.bounds.bottom, y + 1)};
      }
    }
    return ink;
  }

  SIZE Extent(HFONT font, const std::wstring& text) {
    ScopedSelect selected_font(dc_.get(), font);
    SIZE size = {0, 0};
    (void)GetTextExtentPoint32W(dc_.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }

 private:
  UniqueDc dc_;
  UniqueBitmap bitmap_;
  const DWORD* bits_ = nullptr;
};

// The font file registered for this process alone, as long as the object lives.
class FontRegistration {
 public:
  explicit FontRegistration(std::wstring path)
      : path_(std::move(path)), added_(AddFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr)) {}
  ~FontRegistration() {
    if (added_ > 0) (void)RemoveFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
  }
  FontRegistration(const FontRegistration&) = delete;
  FontRegistration& operator=(const FontRegistration&) = delete;

  int added() const { return added_; }

 private:
  std::wstring path_;
  int added_;
};

std::wstring TextFace(HDC dc, HFONT font) {
  ScopedSelect selected(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  (void)GetTextFaceW(dc, LF_FACESIZE, face);
  return face;
}

class DigitFontTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(registration_->added(), 0) << "my.ttf not registered from " << WideToUtf8(FontFilePath());
    ASSERT_TRUE(font_);
  }

  std::optional<FontRegistration> registration_{std::in_place, FontFilePath()};
  UniqueFont font_ = CreateLabelFont(kFace);
  Canvas canvas_;
};

TEST_F(DigitFontTest, TheLabelsRequestSelectsItsByName) {
  EXPECT_EQ(TextFace(canvas_.dc(), font_.get()), kFace);

  ScopedSelect selected(canvas_.dc(), font_.get());
  TEXTMETRICW metrics = {};
  ASSERT_TRUE(GetTextMetricsW(canvas_.dc(), &metrics));
  EXPECT_EQ(metrics.tmCharSet, SYMBOL_CHARSET);
  EXPECT_EQ(metrics.tmHeight, kLabelHeight);
}

TEST_F(DigitFontTest, TextWidthsFitTheLabels) {
  // A digit is 17 pixels wide and the colon 16, so "00" ":" "00" of the set time lie side by side at 23, 57
  // and 73, and "00:00:00" fits its 136-pixel label.
  struct Row {
    const wchar_t* text;
    int width;
  };
  const Row rows[] = {
      {L"0", 17}, {L"1", 17}, {L"2", 17},  {L"3", 17},         {L"4", 17},
      {L"5", 17}, {L"6", 17}, {L"7", 17},  {L"8", 17},         {L"9", 17},
      {L" ", 17}, {L":", 16}, {L"00", 34}, {L"12:34:56", 134}, {L"00:00:00", 134},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(WideToUtf8(row.text));
    const SIZE size = canvas_.Extent(font_.get(), row.text);
    EXPECT_EQ(size.cx, row.width);
    EXPECT_EQ(size.cy, kLabelHeight);
  }
}

TEST_F(DigitFontTest, DigitsAreTheFontsOwnSevenSegmentGlyphs) {
  // A font whose glyphs are not reached through the symbol map draws one default glyph for every character;
  // ours draws ten different digits, each lighting some of the segments of the eight.
  const std::wstring digits = L"0123456789";
  std::vector<Ink> inks;
  for (wchar_t digit : digits) inks.push_back(canvas_.Draw(font_.get(), std::wstring(1, digit)));
  const Ink& eight = inks[8];
  for (size_t i = 0; i < digits.size(); ++i) {
    SCOPED_TRACE(std::string("digit ") + static_cast<char>(digits[i]));
    EXPECT_LT(inks[i].bounds.left, inks[i].bounds.right) << "nothing drawn";
    EXPECT_TRUE(eight.Covers(inks[i]));
    for (size_t j = 0; j < i; ++j) EXPECT_NE(inks[i].pixels, inks[j].pixels) << "same as " << j;
  }
}

TEST_F(DigitFontTest, DrawsUnlikeTheFaceSubstitutedWhenTheFileIsNotRegistered) {
  const Ink ours = canvas_.Draw(font_.get(), L"00:00:00");
  // The whole time lies inside the hh:mm:ss label.
  EXPECT_LE(ours.bounds.right, kHmsLabelWidth);
  EXPECT_LE(ours.bounds.bottom, kLabelHeight);

  registration_.reset();
  // Wine keeps the face it found for a request it has seen; one differing only in the weight is looked up
  // anew.
  UniqueFont substitute = CreateLabelFont(kFace, FW_DONTCARE);
  EXPECT_NE(TextFace(canvas_.dc(), substitute.get()), kFace);
  EXPECT_NE(canvas_.Draw(substitute.get(), L"00:00:00").pixels, ours.pixels);
}

}  // namespace
