// Panels: background, the raised and lowered bevels one or two pixels deep, no bevel; system-drawn
// children on a panel take the panel's colour round them.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/CheckBox.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"

namespace {

// Paints a panel into a bitmap and compares single pixels with the colours of its bevel and face,
// clicks it through window messages, and reads from the screen how a check box on it fills its
// background. The fixture deletes only the form, which was given to the panel as its owner, and
// leaves it hidden; the check box test shows it because it needs real pixels. The last test works
// without the fixture and changes a system colour for a moment.
constexpr TColor kGreen = RGBColor(10, 200, 10);

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(50, 50, 200, 100);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 40, 30);
    panel->Color = kGreen;
  }
  void TearDown() override { delete form; }

  TApplication app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
};

TEST_F(PanelTest, BevelKindsAndWidths) {
  const uint32_t light = ColorToPixel(clBtnHighlight), dark = ColorToPixel(clBtnShadow),
                 face = ColorToPixel(kGreen);
  // With equal colours a raised and a lowered bevel would look the same and the table would prove
  // nothing.
  ASSERT_NE(light, dark);
  struct Row {
    TPanelBevel bevel;
    int width;
    // Outer is the pixel on the panel's very edge, inner the next one in. At width 1 the inner
    // pixel is already face; with bvNone the width of 2 must have no effect.
    uint32_t outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight, inside;
  } rows[] = {
      {TPanelBevel::bvRaised, 1, light, face, dark, face, face},
      {TPanelBevel::bvRaised, 2, light, light, dark, dark, face},
      {TPanelBevel::bvLowered, 1, dark, face, light, face, face},
      {TPanelBevel::bvLowered, 2, dark, dark, light, light, face},
      {TPanelBevel::bvNone, 2, face, face, face, face, face},
  };
  for (const Row& r : rows) {
    panel->SetBevelOuter(r.bevel);
    panel->SetBevelWidth(r.width);
    TDib dib;
    panel->PaintArea(dib, panel->ClientRect());
    // The panel is 40 by 30, so its last pixel is (39, 29), and (38, 15) lies one in from the
    // right edge. The mask drops the top byte, which is no part of the colour.
    auto at = [&](int x, int y) { return dib.At(x, y) & 0xFFFFFF; };
    // Names the failing row in one number: the bevel's enum value times 10, plus the width.
    const int label = static_cast<int>(r.bevel) * 10 + r.width;
    EXPECT_EQ(at(0, 0), r.outerTopLeft) << label;
    EXPECT_EQ(at(20, 0), r.outerTopLeft) << label;
    EXPECT_EQ(at(0, 15), r.outerTopLeft) << label;
    EXPECT_EQ(at(1, 15), r.innerTopLeft) << label;
    EXPECT_EQ(at(39, 29), r.outerBottomRight) << label;
    EXPECT_EQ(at(20, 29), r.outerBottomRight) << label;
    EXPECT_EQ(at(39, 15), r.outerBottomRight) << label;
    EXPECT_EQ(at(38, 15), r.innerBottomRight) << label;
    EXPECT_EQ(at(20, 15), r.inside) << label;
  }
}

TEST_F(PanelTest, ClickOnTheBackgroundRunsTheClickHandler) {
  int clicks = 0;
  panel->OnClick = [&](TObject*) { ++clicks; };
  (void)SendMessageW(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  (void)SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTest, CheckBoxOnAPanelIsPaintedInThePanelsColour) {
  panel->SetBounds(10, 10, 180, 40);
  auto* box = new TCheckBox(form);
  box->SetParent(panel);
  box->SetBounds(5, 5, 150, 17);
  box->SetCaption("x");
  // GetPixel below reads the window itself, so the form must be visible, and the redraw with
  // RDW_UPDATENOW finishes painting it and its children before the read.
  form->Show();
  (void)RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  WindowDc dc(box->Handle());
  // Far right of the check box, past its short caption: the background it fills itself.
  const COLORREF pixel = GetPixel(dc.get(), 140, 8);
  EXPECT_EQ(pixel, ColorToColorRef(kGreen));
}

TEST(SystemColours, FollowTheSystemsCurrentScheme) {
  TApplication app;
  const int indexes[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  for (int index : indexes) EXPECT_EQ(ColorToColorRef(SystemColor(index)), GetSysColor(index)) << index;
  // A changed scheme shows at once.
  const INT element = COLOR_BTNFACE;
  const COLORREF old = GetSysColor(element), changed = RGB(1, 2, 3);
  // This changes the colour for the whole desktop, not just this process. The check that follows
  // is an EXPECT, so even when it fails the test goes on to put the old colour back.
  ASSERT_TRUE(SetSysColors(1, &element, &changed));
  EXPECT_EQ(ColorToColorRef(clBtnFace), changed);
  ASSERT_TRUE(SetSysColors(1, &element, &old));
}

}  // namespace
