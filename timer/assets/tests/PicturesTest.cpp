// The settings window's generated pictures: sizes, colour depth, pale stripes with a scene, grey arrows
// on a background the window leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "GeneratedFile.h"
#include "framework/base/Bitmap.h"

namespace {

TBitmap Load(const std::string& name) {
  TBitmap picture;
  picture.LoadFromFile(WideToUtf8(GeneratedFile(name)));
  return picture;
}

bool IsGrey(TColor c) { return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c); }

TEST(PicturesTest, BackgroundIsPaleStripesWithAFaintScene) {
  const TBitmap picture = Load("AboutBackground.bmp");
  ASSERT_EQ(picture.Width(), 408);
  ASSERT_EQ(picture.Height(), 192);
  EXPECT_EQ(picture.BitCount(), 4);
  std::set<TColor> colours;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = picture.Pixel(x, y);
      colours.insert(c);
      ASSERT_GE(std::min({RedOf(c), GreenOf(c), BlueOf(c)}), 0xC0)
          << "too dark for grey text at " << x << "," << y;
    }
  // The left half carries the text: nothing but horizontal stripes there, two rows each.
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 1; x < 200; ++x) ASSERT_EQ(picture.Pixel(x, y), picture.Pixel(0, y)) << x << "," << y;
    EXPECT_EQ(picture.Pixel(0, y) == picture.Pixel(0, 0), (y / 2) % 2 == 0) << y;
  }
  const TColor stripes[] = {picture.Pixel(0, 0), picture.Pixel(0, 2)};
  int scene = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 200; x < picture.Width(); ++x)
      scene += picture.Pixel(x, y) != stripes[0] && picture.Pixel(x, y) != stripes[1];
  EXPECT_GT(scene, 2000);
  EXPECT_GT(colours.size(), 4u);
}

// Pixels of each column that are not the background (the bottom-left pixel's colour).
std::vector<int> ColumnHeights(const TBitmap& arrow) {
  const TColor background = arrow.Pixel(0, arrow.Height() - 1);
  std::vector<int> heights(arrow.Width());
  for (int x = 0; x < arrow.Width(); ++x)
    for (int y = 0; y < arrow.Height(); ++y) {
      const TColor c = arrow.Pixel(x, y);
      if (c == background) continue;
      ++heights[x];
      EXPECT_TRUE(IsGrey(c)) << x << "," << y;
    }
  return heights;
}

TEST(PicturesTest, ArrowsAreGreyMirrorsPointingTheirWay) {
  const TBitmap left = Load("ArrowLeft.bmp"), right = Load("ArrowRight.bmp");
  for (const TBitmap* arrow : {&left, &right}) {
    ASSERT_EQ(arrow->Width(), 23);
    ASSERT_EQ(arrow->Height(), 25);
    EXPECT_EQ(arrow->BitCount(), 4);
    EXPECT_FALSE(IsGrey(arrow->Pixel(0, 24)));  // the background is no colour of the arrow
  }
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 23; ++x) ASSERT_EQ(left.Pixel(x, y), right.Pixel(22 - x, y)) << x << "," << y;

  // Pointing right: a shaft on the left, then the head, from its base (the tallest column) narrowing to
  // the tip at the right, which is narrower than the shaft.
  const std::vector<int> heights = ColumnHeights(right);
  const auto tallest = std::max_element(heights.begin(), heights.end()) - heights.begin();
  int first = 0, last = 22;
  while (heights[first] == 0) ++first;
  while (heights[last] == 0) --last;
  EXPECT_GE(tallest - first, 4);
  for (int x = tallest; x < last; ++x) EXPECT_GE(heights[x], heights[x + 1]) << x;
  EXPECT_LT(heights[last], heights[first]);
  EXPECT_LT(heights[first], heights[tallest]);
}

}  // namespace
