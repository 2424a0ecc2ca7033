// Labels and shadow labels as their parent paints them: text, shadow colour, size and direction, auto size.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/RxLabel.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(0, 0, 300, 100);
    form->Color = clWhite;
  }
  void TearDown() override { delete form; }

  template <typename Label>
  Label* NewLabel(const std::string& caption, TColor color) {
    auto* label = new Label(form);
    TFontDesc font;
    // A bitmap face: its pixels are all ink or none, so a shadow's ink is exactly the text's moved,
    // which an outline face smoothed at its edges would blur.
    font.Name = "MS Sans Serif";
    font.Height = -16;
    font.Styles = fsBold;
    font.Color = color;
    label->SetFont(font);
    label->SetCaption(caption);
    label->SetAutoSize(true);
    label->SetLeft(kLeft);
    label->SetTop(kTop);
    label->SetParent(form);
    return label;
  }

  // The pixels of the label's area that are not the form's white, in label coordinates.
  std::set<std::pair<int, int>> Ink(const TControl& label) {
    TDib dib;
    form->PaintArea(dib, label.BoundsRect());
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < dib.Height(); ++y)
      for (int x = 0; x < dib.Width(); ++x)
        if ((dib.At(x, y) & 0xFFFFFF) != kWhite) ink.insert({x, y});
    return ink;
  }
  uint32_t PixelOf(const TControl& label, std::pair<int, int> at) {
    TDib dib;
    form->PaintArea(dib, label.BoundsRect());
    return dib.At(at.first, at.second) & 0xFFFFFF;
  }

  static constexpr int kLeft = 20, kTop = 10;
  TApplication app;
  TForm* form = nullptr;
};

TEST_F(LabelTest, DefaultShadowIsOneButtonHighlightPixel) {
  TRxLabel label(nullptr);
  EXPECT_EQ(label.ShadowColor(), clBtnHighlight);
  EXPECT_EQ(label.ShadowSize(), 1);
}

TEST_F(LabelTest, AutoSizeMakesRoomForTheShadow) {
  TLabel* plain = NewLabel<TLabel>("Lumeva 2004", clBlack);
  ASSERT_GT(plain->Width(), 40);
  ASSERT_GT(plain->Height(), 10);
  for (int size : {0, 1, 3}) {
    TRxLabel* shadowed = NewLabel<TRxLabel>("Lumeva 2004", clBlack);
    shadowed->SetShadowSize(size);
    EXPECT_EQ(shadowed->Width(), plain->Width() + size) << size;
    EXPECT_EQ(shadowed->Height(), plain->Height() + size) << size;
  }
}

// With text and shadow in one colour, the ink is the plain text's twice: once where the shadow lies,
// at the label's corner, and once moved down and right by the shadow's size, where the text lies.
TEST_F(LabelTest, ShadowIsTheTextMovedTowardsTheTopLeft) {
  const TColor blue = RGBColor(0, 0, 255);
  TLabel* plain = NewLabel<TLabel>("Lumeva 2004", blue);
  const auto text = Ink(*plain);
  ASSERT_FALSE(text.empty());
  plain->SetVisible(false);
  for (int size : {0, 1, 3}) {
    TRxLabel* label = NewLabel<TRxLabel>("Lumeva 2004", blue);
    label->SetShadowColor(blue);
    label->SetShadowSize(size);
    std::set<std::pair<int, int>> expected = text;
    for (auto [x, y] : text) expected.insert({x + size, y + size});
    EXPECT_EQ(Ink(*label), expected) << size;
    label->SetVisible(false);
  }
}

TEST_F(LabelTest, ShadowColourAtTheTopLeftTextColourAtTheBottomRight) {
  const TColor red = RGBColor(255, 0, 0), blue = RGBColor(0, 0, 255);
  TRxLabel* label = NewLabel<TRxLabel>("Lumeva 2004", red);
  label->SetShadowColor(blue);
  label->SetShadowSize(3);
  const auto ink = Ink(*label);
  ASSERT_FALSE(ink.empty());
  // The first inked pixel of the topmost row belongs to the shadow, the last of the bottom row to the text.
  auto topLeft = *ink.begin(), bottomRight = *ink.begin();
  for (auto p : ink) {
    if (p.second < topLeft.second || (p.second == topLeft.second && p.first < topLeft.first)) topLeft = p;
    if (p.second > bottomRight.second || (p.second == bottomRight.second && p.first > bottomRight.first))
      bottomRight = p;
  }
  const uint32_t shadow = PixelOf(*label, topLeft), text = PixelOf(*label, bottomRight);
  EXPECT_GT(shadow & 0xFF, shadow >> 16) << std::hex << shadow;  // more blue than red
  EXPECT_GT(text >> 16, text & 0xFF) << std::hex << text;        // more red than blue
}

TEST_F(LabelTest, NoShadowAtSizeZero) {
  TRxLabel* label = NewLabel<TRxLabel>("Lumeva 2004", RGBColor(255, 0, 0));
  label->SetShadowColor(RGBColor(0, 0, 255));
  label->SetShadowSize(0);
  for (auto p : Ink(*label)) {
    const uint32_t pixel = PixelOf(*label, p);
    EXPECT_GE(pixel >> 16, pixel & 0xFF) << "shadow blue at " << p.first << "," << p.second;
  }
}

TEST_F(LabelTest, FixedSizeLabelKeepsItsBoundsAndClipsItsText) {
  TLabel* label = NewLabel<TLabel>("Lumeva 2004", clBlack);
  label->SetAutoSize(false);
  label->SetBounds(kLeft, kTop, 12, 8);
  label->SetCaption("Another, much longer caption");
  EXPECT_EQ(label->Width(), 12);
  EXPECT_EQ(label->Height(), 8);
  TDib dib;
  form->PaintArea(dib, RECT{0, 0, 300, 100});
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      const bool inside = x >= kLeft && x < kLeft + 12 && y >= kTop && y < kTop + 8;
      if (!inside) {
        ASSERT_EQ(dib.At(x, y) & 0xFFFFFF, kWhite) << x << "," << y;
      }
    }
}

}  // namespace
