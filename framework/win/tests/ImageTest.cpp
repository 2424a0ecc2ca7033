// Pictures on a parent: auto size, the transparent background colour, stretching to the bounds.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"

namespace {

// Paints a tiny picture of known colours on a form and reads pixels back to check how the image
// places it. The 4 x 2 picture sits in an 8 x 6 image at 10,10 on a white form, so unstretched
// picture pixel x,y appears at 10 + x, 10 + y. Each test changes a property of the image and then
// checks its size or paints the form into a TDib. The four colours differ from one another and
// from white, so a wrong pixel shows which part went astray.
constexpr TColor kBack = clFuchsia, kA = RGBColor(200, 0, 0), kB = RGBColor(0, 200, 0),
                 kC = RGBColor(0, 0, 200);

// 4 x 2: the bottom-left pixel is the background colour.
TBitmap Picture() {
  // Rows are given top first. The background colour stands at columns 0 and 2 of the bottom row,
  // so transparency is tested away from the corner as well.
  return TBitmap::FromColors(4, 2,
                             {kA, kB, kC, kA,  //
                              kBack, kA, kBack, kB});
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(0, 0, 50, 50);
    form->Color = clWhite;
    image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(10, 10, 8, 6);
    image->SetPicture(Picture());
  }
  void TearDown() override { delete form; }

  // Paints the whole form anew on each call, so a property changed just before is seen. The mask
  // drops the top byte and leaves the colour alone for the comparison.
  uint32_t PixelAt(int x, int y) {
    TDib dib;
    form->PaintArea(dib, RECT{0, 0, 50, 50});
    return dib.At(x, y) & 0xFFFFFF;
  }

  TApplication app;
  TForm* form = nullptr;
  TImage* image = nullptr;
};

TEST_F(ImageTest, AutoSizeTakesThePicturesSize) {
  // Setting a picture keeps the given bounds; only auto size shrinks them to 4 x 2.
  EXPECT_EQ(image->Width(), 8);
  image->SetAutoSize(true);
  EXPECT_EQ(image->Width(), 4);
  EXPECT_EQ(image->Height(), 2);
}

TEST_F(ImageTest, TransparentLeavesTheBottomLeftColourOut) {
  // Form pixel 12,11 is picture pixel 2,1, which has the background colour, so the white form
  // shows through. At 11,11 lies picture pixel 1,1 in kA, which stays.
  struct Row {
    bool transparent;
    int x, y;
    TColor expected;
  } rows[] = {
      {false, 10, 11, kBack},  {false, 11, 11, kA},     {false, 11, 10, kB},
      {true, 10, 11, clWhite}, {true, 12, 11, clWhite}, {true, 11, 11, kA},
      {true, 13, 10, kA},      {true, 15, 12, clWhite},  // beside the picture, inside the bounds: not painted
  };
  for (const Row& r : rows) {
    image->SetTransparent(r.transparent);
    EXPECT_EQ(PixelAt(r.x, r.y), ColorToPixel(r.expected)) << r.transparent << " " << r.x << "," << r.y;
  }
}

TEST_F(ImageTest, StretchFillsTheBoundsWithTheNearestPixels) {
  image->SetStretch(true);
  // 4 x 2 into 8 x 6: each picture pixel covers 2 x 3.
  const TColor expected[6][8] = {
      {kA, kA, kB, kB, kC, kC, kA, kA},
      {kA, kA, kB, kB, kC, kC, kA, kA},
      {kA, kA, kB, kB, kC, kC, kA, kA},
      {kBack, kBack, kA, kA, kBack, kBack, kB, kB},
      {kBack, kBack, kA, kA, kBack, kBack, kB, kB},
      {kBack, kBack, kA, kA, kBack, kBack, kB, kB},
  };
  TDib dib;
  form->PaintArea(dib, RECT{0, 0, 50, 50});
  // Stretched pixel x,y comes from picture pixel x / 2, y / 3: at 5,3 that is 2,1, the background
  // colour, which is painted because transparency is off.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(dib.At(10 + x, 10 + y) & 0xFFFFFF, ColorToPixel(expected[y][x])) << x << "," << y;
}

}  // namespace
