// The whole factor each display scale gets, and rectangles at a factor.
#include <gtest/gtest.h>

#include "framework/base/DisplayScale.h"

TEST(DisplayScale, EachScaleGetsTheLargestWholeFactorNotAboveIt) {
  const struct {
    int dpi;
    int factor;
  } cases[] = {
      {0, 1},    // a system that reports nothing
      {72, 1},   // below 100%: never smaller than the skin
      {96, 1},   // 100%
      {120, 1},  // 125%
      {144, 1},  // 150%
      {168, 1},  // 175%
      {191, 1},  // just short of 200%
      {192, 2},  // 200%
      {240, 2},  // 250%
      {264, 2},  // 275%
      {288, 3},  // 300%
      {384, 4},  // 400%
      {480, 5},  // 500%
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleFactorForDpi(c.dpi), c.factor) << c.dpi << " dpi";
}

TEST(DisplayScale, ARectangleScalesAtItsEdgesSoThatNeighboursStayNeighbours) {
  EXPECT_EQ(ScaleRect({3, 5, 4, 9}, 2), (TRect{6, 10, 8, 18}));
  EXPECT_EQ(ScaleRect({-2, 0, 1, 1}, 3), (TRect{-6, 0, 3, 3}));
  EXPECT_EQ(ScaleRect({7, 8, 9, 10}, 1), (TRect{7, 8, 9, 10}));
}

TEST(DisplayScale, AScreenPixelBelongsToTheBlockThatHoldsIt) {
  const struct {
    int screen, factor, logical;
  } cases[] = {
      {0, 2, 0},
      {1, 2, 0},
      {2, 2, 1},
      {5, 3, 1},
      {6, 3, 2},
      // A pointer held outside the window (a drag) stays outside it.
      {-1, 2, -1},
      {-2, 2, -1},
      {-3, 2, -2},
      {-1, 1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToLogical(c.screen, c.factor), c.logical) << c.screen << " / " << c.factor;
}
