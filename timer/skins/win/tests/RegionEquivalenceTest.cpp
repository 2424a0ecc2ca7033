// The window region made in one step from the packed mask runs covers exactly the non-mask pixels:
// compared with the system's own union of one-pixel rectangles.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "framework/win/Handles.h"
#include "timer/skins/win/VsSkin.h"

namespace {

constexpr TColor M = clWhite, I = clBlack;

struct Shape {
  std::string name;
  int width, height;
  std::vector<TColor> pixels;
};

// As the skin surface builds its window region.
UniqueRegion RegionFromRuns(const Shape& shape, int x0, int y0) {
  TRgnData data;
  BuildMaskRegion(x0, y0, TBitmap::FromColors(shape.width, shape.height, shape.pixels), data, M);
  if (data.Size() == 0) return UniqueRegion(CreateRectRgn(0, 0, 0, 0));
  return CreateRegion(data);
}

UniqueRegion UnionOfPixels(const Shape& shape, int x0, int y0) {
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x)
      if (shape.pixels[static_cast<size_t>(y) * shape.width + x] != M) {
        UniqueRegion pixel(CreateRectRgn(x0 + x, y0 + y, x0 + x + 1, y0 + y + 1));
        CombineRgn(region.get(), region.get(), pixel.get(), RGN_OR);
      }
  return region;
}

// Random masks of several densities; a third of the rows repeat the row above, so that rows
// are merged as they are in real skins. The seed is fixed: a failing shape can be rebuilt.
std::vector<Shape> RandomShapes() {
  std::mt19937 random(20240607);
  std::vector<Shape> shapes;
  for (int i = 0; i < 60; ++i) {
    const int width = 1 + static_cast<int>(random() % 24), height = 1 + static_cast<int>(random() % 16);
    const unsigned maskPercent = 10 + 40 * (i % 3);
    Shape shape{std::to_string(i), width, height, {}};
    shape.name.insert(0, "random shape ");  // not operator+: GCC 12 warns falsely (-Wrestrict) there
    for (int y = 0; y < height; ++y) {
      const bool repeat = y > 0 && random() % 3 == 0;
      for (int x = 0; x < width; ++x)
        shape.pixels.push_back(repeat ? shape.pixels[shape.pixels.size() - width]
                                      : (random() % 100 < maskPercent ? M : I));
    }
    shapes.push_back(shape);
  }
  return shapes;
}

TEST(RegionEquivalence, PackedRunsMakeTheSameRegionAsTheUnionOfTheirPixels) {
  std::vector<Shape> shapes = {
      {"all mask", 3, 2, {M, M, M, M, M, M}},
      {"no mask", 3, 2, {I, I, I, I, I, I}},
      {"checkerboard", 4, 3, {M, I, M, I, I, M, I, M, M, I, M, I}},
      {"repeated rows then a change", 3, 4, {I, M, I, I, M, I, I, M, I, M, I, M}},
  };
  for (Shape& shape : RandomShapes()) shapes.push_back(std::move(shape));
  Shape large{"checkerboard of more runs than one piece", 64, 48, {}};
  for (int y = 0; y < large.height; ++y)
    for (int x = 0; x < large.width; ++x) large.pixels.push_back((x + y) % 2 ? M : I);
  shapes.push_back(large);
  for (const Shape& shape : shapes)
    for (const POINT offset : {POINT{0, 0}, POINT{13, 5}}) {
      const UniqueRegion fromRuns = RegionFromRuns(shape, offset.x, offset.y);
      const UniqueRegion byUnion = UnionOfPixels(shape, offset.x, offset.y);
      ASSERT_TRUE(fromRuns) << shape.name;
      EXPECT_TRUE(EqualRgn(fromRuns.get(), byUnion.get()))
          << shape.name << " at offset " << offset.x << "," << offset.y;
    }
}

}  // namespace
