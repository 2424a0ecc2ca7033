// Skin labels: sizing to the caption, transparent text, and the window drag.
#include <gtest/gtest.h>

#include "SkinFixture.h"

namespace {

// Checks how a label sizes itself to its caption, paints its text and starts the window move. Each
// test builds its own fixture, so captions, fonts and bound messages never carry over from one
// test to another.
TEST(VsLabel, AutoSizeFollowsTheCaption) {
  SkinFixture fixture;
  TVsLabel* label = fixture.AddLabel("HMS", 2, 2, "00");
  const int narrow = label->Width();
  label->SetCaption("00:00:00");
  EXPECT_GT(label->Width(), narrow);
  EXPECT_EQ(label->Left(), 2);
}

TEST(VsLabel, RightJustifiedAutoSizeKeepsItsRightEdge) {
  SkinFixture fixture;
  TVsLabel* label = fixture.AddLabel("HMS", 30, 2, "0");
  label->SetAlignment(TVsAlignment::vaRightJustify);
  label->SetCaption("0");
  // The edge is measured only after the alignment is set, so both measurements are of a
  // right-justified label and the longer caption has to grow to the left.
  const int right = label->Left() + label->Width();
  label->SetCaption("000000");
  EXPECT_EQ(label->Left() + label->Width(), right);
  EXPECT_LT(label->Left(), 30);
}

TEST(VsLabel, WithoutAutoSizeTheBoundsStay) {
  SkinFixture fixture;
  TVsLabel* label = fixture.AddLabel("Hours", 2, 2, "");
  label->SetAutoSize(false);
  // The label may already have sized itself to its caption, so the bounds are set again once
  // AutoSize is off.
  label->SetBounds(2, 2, 20, 10);
  label->SetCaption("00:00:00:00");
  EXPECT_EQ(label->Width(), 20);
}

TEST(VsLabel, TextIsDrawnOverTheBackgroundInTheFontColour) {
  SkinFixture fixture;
  TVsLabel* label = fixture.AddLabel("Header", 0, 0, "");
  TFontDesc font = label->Font().Desc();
  font.Name = "Tahoma";
  font.Height = -18;
  font.Color = RGBColor(0, 200, 0);
  label->SetFont(font);
  label->SetCaption("W W");
  TDib dib;
  fixture.skin->PaintArea(dib, RECT{0, 0, 40, 20});
  int green = 0, white = 0;
  // The label may be larger than the 40 x 20 area painted, so the loops stop at whichever ends
  // first.
  for (int y = 0; y < label->Height() && y < 20; ++y)
    for (int x = 0; x < label->Width() && x < 40; ++x) {
      const uint32_t p = dib.At(x, y) & 0xFFFFFF;
      // Only the pure font colour counts, 200 being 0xC8; a pixel blended at a glyph's edge counts
      // as neither green nor white.
      green += p == 0x00C800;
      white += p == 0xFFFFFF;
    }
  EXPECT_GT(green, 0);
  EXPECT_GT(white, 0);  // transparent: the background shows between the glyphs
}

TEST(VsLabel, LeftPressStartsTheWindowMoveAndOtherButtonsDoNot) {
  SkinFixture fixture;
  fixture.AddLabel("HMS", 2, 2, "00");
  std::vector<WPARAM> commands;
  fixture.form->BindMessage(WM_SYSCOMMAND, [&](TMessage& m) { commands.push_back(m.WParam); });
  fixture.Mouse(WM_RBUTTONDOWN, MK_RBUTTON, 4, 4);
  fixture.Mouse(WM_RBUTTONUP, 0, 4, 4);
  EXPECT_TRUE(commands.empty());
  // The fixture turns the skin's FormDrag off, so the command seen here comes from the press on
  // the label.
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 4, 4);
  EXPECT_EQ(commands, (std::vector<WPARAM>{0xF012}));
}

TEST(VsLabel, OnlyASkinSurfaceMayCarryIt) {
  SkinFixture fixture;
  TVsLabel label(nullptr);
  try {
    label.SetParent(fixture.form);
    FAIL() << "placed on a form";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Control needs to be placed on a TVsSkin component.");
  }
  // A refused parent must not stay assigned after the exception.
  EXPECT_EQ(label.Parent(), nullptr);
}

}  // namespace
