// A skin at a display scale's factor: the window, its shape, its pictures, its buttons' hit testing and
// its labels' fonts all at the factor, and again at another factor.
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "framework/win/DisplayScale.h"
#include "framework/win/tests/RectEquality.h"

namespace {

// The whole window as painted.
TDib Painted(SkinFixture& fixture) {
  RECT client;
  GetClientRect(fixture.form->Handle(), &client);
  TDib dib;
  fixture.skin->PaintArea(dib, client);
  return dib;
}

class SkinScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.skin->SetMaskColor(clWhite);
    button = fixture.AddButton("Up", 12, 6);
    button->OnClick = [this](TObject*) { ++clicks; };
  }

  SkinFixture fixture;
  TVsButton* button = nullptr;
  int clicks = 0;
};

TEST_F(SkinScaleTest, EveryPixelOfTheSkinBecomesABlockOfOneColour) {
  const TDib plain = Painted(fixture);
  const std::vector<RECT> plainShape = WindowRegion(fixture.form->Handle());
  for (const int factor : {2, 3}) {
    SCOPED_TRACE(factor);
    fixture.form->SetScale(factor);
    EXPECT_EQ(fixture.form->ClientWidth(), 40);
    const TDib scaled = Painted(fixture);
    ASSERT_EQ(scaled.Width(), 40 * factor);
    ASSERT_EQ(scaled.Height(), 20 * factor);
    int strayPixels = 0;
    for (int y = 0; y < scaled.Height(); ++y)
      for (int x = 0; x < scaled.Width(); ++x)
        if ((scaled.At(x, y) & 0xFFFFFF) != (plain.At(x / factor, y / factor) & 0xFFFFFF)) ++strayPixels;
    EXPECT_EQ(strayPixels, 0);
    std::vector<RECT> shape;
    for (const RECT& r : plainShape) shape.push_back(ScaleRect(r, factor));
    EXPECT_EQ(WindowRegion(fixture.form->Handle()), shape);
  }
  fixture.form->SetScale(1);
  EXPECT_EQ(WindowRegion(fixture.form->Handle()), plainShape);
  EXPECT_EQ(fixture.form->ClientWidth(), 40);
}

TEST_F(SkinScaleTest, AButtonIsHitOnItsOpaquePixelsBlocksOnly) {
  fixture.form->SetScale(2);
  // The button's frame corner (12, 6) is the mask colour: none of its block presses it.
  for (const POINT at : {POINT{24, 12}, POINT{25, 13}}) {
    fixture.Mouse(WM_MOUSEMOVE, 0, at.x, at.y);
    fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, at.x, at.y);
    fixture.Mouse(WM_LBUTTONUP, 0, at.x, at.y);
  }
  EXPECT_EQ(clicks, 0);
  // Its neighbour (13, 6) is opaque, from the block's first window pixel to its last.
  for (const POINT at : {POINT{26, 12}, POINT{27, 13}}) {
    fixture.Mouse(WM_MOUSEMOVE, 0, at.x, at.y);
    fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, at.x, at.y);
    fixture.Mouse(WM_LBUTTONUP, 0, at.x, at.y);
  }
  EXPECT_EQ(clicks, 2);
}

TEST_F(SkinScaleTest, ANewPictureAtAScaleKeepsTheScale) {
  fixture.form->SetScale(2);
  fixture.composer.Graphics().Items(0).Bitmap =
      TBitmap::FromColors(3, 2, {clBlack, clWhite, clBlack, clBlack, clBlack, clBlack});
  fixture.composer.Graphics().Changed();
  RECT client;
  GetClientRect(fixture.form->Handle(), &client);
  EXPECT_EQ(client, (RECT{0, 0, 6, 4}));
  EXPECT_EQ(WindowRegion(fixture.form->Handle()),
            (std::vector<RECT>{{0, 0, 2, 2}, {4, 0, 6, 2}, {0, 2, 6, 4}}));
}

// The height of the text's ink as painted, in window pixels.
int InkHeight(SkinFixture& fixture, TVsLabel& label) {
  const TDib dib = Painted(fixture);
  const RECT r = label.WindowBoundsRect();
  int top = r.bottom, bottom = r.top;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if ((dib.At(x, y) & 0xFFFFFF) == ColorToPixel(clRed))
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
  return bottom - top;
}

TEST_F(SkinScaleTest, TextIsDrawnInAFontOfTheScalesSize) {
  TVsLabel* label = fixture.AddLabel("Hours", 0, 0, "88");
  TFontDesc font;
  font.Name = "Tahoma";
  font.Height = -8;
  font.Color = clRed;
  label->SetFont(font);
  label->SetAutoSize(true);
  const int plain = InkHeight(fixture, *label);
  ASSERT_GT(plain, 3);
  fixture.form->SetScale(2);
  const int scaled = InkHeight(fixture, *label);
  // Twice as tall, give or take the hinting of a font made at the size.
  EXPECT_GE(scaled, 2 * plain - 2);
  EXPECT_LE(scaled, 2 * plain + 2);
  EXPECT_GE(label->Height() * 2, scaled);
}

}  // namespace
