// The window shape from a picture: runs of non-mask pixels, packed as region data.
#include <gtest/gtest.h>

#include "timer/skins/VsMask.h"

namespace {

constexpr TColor W = clWhite, B = clBlack;

TBitmap Picture(int width, int height, std::vector<TColor> pixels) {
  return TBitmap::FromColors(width, height, pixels);
}

TEST(ScanMaskRuns, ShapesAsTable) {
  struct Row {
    const char* name;
    int width, height;
    std::vector<TColor> pixels;
    TColor mask;
    std::vector<TRect> expected;
  } rows[] = {
      {"row whose last pixel alone is opaque", 3, 1, {W, W, B}, W, {{2, 0, 3, 1}}},
      {"all mask gives nothing", 2, 2, {W, W, W, W}, W, {}},
      {"row without mask pixels is one full run", 3, 1, {B, B, B}, W, {{0, 0, 3, 1}}},
      {"two runs in a row", 5, 1, {B, W, B, B, W}, W, {{0, 0, 1, 1}, {2, 0, 4, 1}}},
      {"equal rows merge downwards", 2, 3, {B, W, B, W, W, B}, W, {{0, 0, 1, 2}, {1, 2, 2, 3}}},
      {"a system colour never matches", 2, 1, {W, W}, clBtnFace, {{0, 0, 2, 1}}},
      {"no colour never matches", 1, 1, {W}, clNone, {{0, 0, 1, 1}}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ScanMaskRuns(Picture(r.width, r.height, r.pixels), r.mask), r.expected) << r.name;
}

TEST(ScanMaskRuns, OffsetMovesEveryRun) {
  EXPECT_EQ(ScanMaskRuns(Picture(2, 1, {W, B}), W, 10, 20), (std::vector<TRect>{{11, 20, 12, 21}}));
}

TEST(RgnData, HeaderAndRectanglesInTheWindowSystemsLayout) {
  TRgnData data;
  data.Assign({{1, 2, 3, 4}, {0, 4, 9, 5}});
  ASSERT_EQ(data.Size(), 32u + 2 * 16u);
  const uint8_t* p = data.Data();
  EXPECT_EQ(p[0], 32);   // header size
  EXPECT_EQ(p[4], 1);    // rectangles
  EXPECT_EQ(p[8], 2);    // count
  EXPECT_EQ(p[12], 32);  // bytes of rectangles
  EXPECT_EQ(p[16], 0);   // bound left
  EXPECT_EQ(p[24], 9);   // bound right
  EXPECT_EQ(p[28], 5);   // bound bottom
  EXPECT_EQ(data.Rectangles(), (std::vector<TRect>{{1, 2, 3, 4}, {0, 4, 9, 5}}));
  data.Assign({});
  EXPECT_EQ(data.Size(), 0u);
}

TEST(RgnData, AShapeAtAFactorCoversEachPixelsBlock) {
  // A ring with a cut-out middle pixel: the hole stays a hole of the factor's size.
  const std::vector<TRect> ring = ScanMaskRuns(Picture(3, 3, {B, B, B, B, W, B, B, B, B}), W);
  TRgnData data;
  data.Assign(ring);
  EXPECT_EQ(data.Scaled(1).Rectangles(), ring);
  EXPECT_EQ(data.Scaled(2).Rectangles(),
            (std::vector<TRect>{{0, 0, 6, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {0, 4, 6, 6}}));
  EXPECT_EQ(TRgnData().Scaled(2).Size(), 0u);
}

}  // namespace
