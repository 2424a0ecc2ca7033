// The skin surface: sizing the form, the window region from the mask colour, rebuilds.
#include <gtest/gtest.h>

#include "SkinFixture.h"

namespace {

// Checks how the skin shapes its form: the picture gives the client size, and the mask colour cuts
// the window region. InRegion tests single pixels, while WindowRegion in the fixture lists
// rectangles. A window without a region makes InRegion false at every point, so a false result
// alone does not prove that a pixel was cut away.
bool InRegion(HWND window, int x, int y) {
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  return GetWindowRgn(window, region.get()) != ERROR && PtInRegion(region.get(), x, y);
}

TEST(VsSkin, TheFormTakesThePicturesSizeAndLosesItsBorder) {
  SkinFixture fixture;
  EXPECT_EQ(fixture.form->BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_EQ(fixture.form->ClientWidth(), 40);
  EXPECT_EQ(fixture.form->ClientHeight(), 20);
  // The surface ignores the bounds asked for and stays at the left edge at the picture's width.
  fixture.skin->SetBounds(10, 10, 50, 50);
  EXPECT_EQ(fixture.skin->BoundsRect().left, 0);
  EXPECT_EQ(fixture.skin->Width(), 40);
}

TEST(VsSkin, MaskColourCutsTheWindowToThePicture) {
  SkinFixture fixture;
  HWND window = fixture.form->Handle();
  EXPECT_TRUE(WindowRegion(window).empty());  // no mask colour: a plain rectangle
  fixture.skin->SetMaskColor(clWhite);
  // The black block covers x 10 to 29 and y 5 to 14, so these points are its outermost corners and
  // the ones below lie one pixel outside.
  EXPECT_TRUE(InRegion(window, 10, 5));
  EXPECT_TRUE(InRegion(window, 29, 14));
  EXPECT_FALSE(InRegion(window, 9, 5));
  EXPECT_FALSE(InRegion(window, 30, 14));
  EXPECT_FALSE(InRegion(window, 10, 15));
  fixture.skin->SetMaskColor(clBtnFace);  // a system colour matches no pixel
  const auto whole = WindowRegion(window);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].right, 40);
  EXPECT_EQ(whole[0].bottom, 20);
}

TEST(VsSkin, AllMaskPictureLeavesTheWindowRectangular) {
  SkinFixture fixture;
  fixture.skin->SetMaskColor(clBlack);
  // White pixels still remain here, so there is a region for the next picture to remove.
  EXPECT_FALSE(WindowRegion(fixture.form->Handle()).empty());
  // Item 0 is "Skin.bmp", the first picture the fixture adds. All nine new pixels are masked, and
  // the region is then dropped instead of being left with nothing in it.
  fixture.composer.Graphics().Items(0).Bitmap = TBitmap::FromColors(3, 3, std::vector<TColor>(9, clBlack));
  fixture.composer.Graphics().Changed();
  EXPECT_TRUE(WindowRegion(fixture.form->Handle()).empty());
  EXPECT_EQ(fixture.form->ClientWidth(), 3);
}

TEST(VsSkin, ClearingTheComposerLeavesThePlaceholder) {
  SkinFixture fixture;
  fixture.skin->SetMaskColor(clWhite);
  fixture.skin->SetComposer(nullptr);
  EXPECT_EQ(fixture.skin->CurrentGraphic(), nullptr);
  // The mask colour is still set, but without a picture the region goes too.
  EXPECT_TRUE(WindowRegion(fixture.form->Handle()).empty());
  EXPECT_EQ(fixture.PixelAt(10, 10), Painted(clWindow));
}

TEST(VsSkin, OnlyAFormMayCarryIt) {
  SkinFixture fixture;
  TVsSkin other(nullptr);
  try {
    other.SetParent(fixture.skin);
    FAIL() << "placed on a surface";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TVsSkin needs to be placed on a form.");
  }
}

TEST(VsSkin, FormDragStartsTheSystemMoveOnlyWhenOn) {
  SkinFixture fixture;
  std::vector<WPARAM> commands;
  fixture.form->BindMessage(WM_SYSCOMMAND, [&](TMessage& m) { commands.push_back(m.WParam); });
  // The same press is sent with FormDrag off and then on, so the flag alone accounts for the one
  // command.
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);
  fixture.Mouse(WM_LBUTTONUP, 0, 1, 1);
  EXPECT_TRUE(commands.empty());
  fixture.skin->FormDrag = true;
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);
  EXPECT_EQ(commands, (std::vector<WPARAM>{0xF012}));
}

}  // namespace
