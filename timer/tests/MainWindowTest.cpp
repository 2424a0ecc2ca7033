// The main window built in process: what it shows, the start-up state and showing it.
#include "MainWindowFixture.h"
#include "framework/win/Canvas.h"
#include "timer/forms/MainWindowSkin.h"

namespace {

class MainWindowTest : public MainWindowFixture {
 protected:
  MainWindowTest() { keepDescribedLayout = true; }
};

// What the window shows once built: every button with a picture shows the first frame of its strip
// where no control later in child order lies over it.
TEST_F(MainWindowTest, ButtonsShowTheFirstFrameOfTheirStrips) {
  TDib dib;
  form->Skin->PaintArea(dib, form->Skin->ClientRect());
  const std::vector<TControl*>& controls = form->Skin->Controls();
  auto coveredAfter = [&](size_t index, POINT p) {
    for (size_t later = index + 1; later < controls.size(); ++later) {
      const RECT bounds = controls[later]->BoundsRect();
      if (controls[later]->Visible() && PtInRect(&bounds, p)) return true;
    }
    return false;
  };
  int buttons = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    auto* button = dynamic_cast<TVsButton*>(controls[i]);
    if (!button || !button->CurrentGraphic() || button->Width() == 0) continue;
    ++buttons;
    const TBitmap& strip = button->CurrentGraphic()->Bitmap;
    int compared = 0;
    for (int y = 0; y < button->Height(); ++y)
      for (int x = 0; x < button->Width(); ++x) {
        const TColor pixel = strip.Pixel(x, y);
        const POINT at{button->Left() + x, button->Top() + y};
        if (pixel == button->MaskColor() || coveredAfter(i, at)) continue;
        ++compared;
        ASSERT_EQ(dib.At(at.x, at.y) & 0xFFFFFF, ColorToPixel(pixel))
            << button->Name << " at " << x << "," << y;
      }
    EXPECT_GT(compared, 0) << button->Name;
  }
  EXPECT_EQ(buttons, 6);  // Switch, Up, Down, Minimize, Help, Menu; PowerOffSwitch and TimerModeSwitch are
                          // placed by a skin only
}

// The clock digits are drawn in the program's digit face, white over a silver shadow offset
// up and left of them; the header's face is the system's.
TEST_F(MainWindowTest, ClockDigitsWhiteOverTheirSilverShadow) {
  TDib dib;
  form->Skin->PaintArea(dib, form->HMS->BoundsRect());
  int white = 0, silver = 0;
  for (int y = 0; y < form->HMS->Height(); ++y)
    for (int x = 0; x < form->HMS->Width(); ++x) {
      const uint32_t p = dib.At(x, y) & 0xFFFFFF;
      white += p == ColorToPixel(clWhite);
      silver += p == ColorToPixel(clSilver);
    }
  EXPECT_GT(white, 50);
  EXPECT_GT(silver, 0);
  EXPECT_EQ(form->HMS->Caption(), "00:00:00");
  EXPECT_EQ(form->HMS->Font().Desc().Name, "it's");
  EXPECT_EQ(form->HMS->Font().Desc().Charset, 2);  // the symbol character set the face is encoded in
  EXPECT_EQ(form->Header->Font().Desc().Name, "MS Sans Serif");
}

TEST_F(MainWindowTest, BorderlessTopmostAndSizedToTheBuiltInPicture) {
  EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_TRUE(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(form->ClientWidth(), 191);
  EXPECT_EQ(form->ClientHeight(), 124);
  EXPECT_EQ(form->Left(), 376);
  EXPECT_EQ(form->Top(), 179);
  EXPECT_EQ(form->VsComposer.Graphics().Count(), 9);
}

// vsftool's check reads skin descriptions through the portable table of this window's skin; it must
// name this window's surface and controls, in child order, with their kinds and pictures.
TEST_F(MainWindowTest, TheCheckersSkinTableIsThisWindow) {
  EXPECT_EQ(form->Skin->Name, kMainSurfaceName);
  EXPECT_EQ(form->Skin->GraphicName().str(), kMainSurfacePicture);
  EXPECT_EQ(form->Skin->Signature, kMainSurfaceSignature);
  const std::vector<TControl*>& controls = form->Skin->Controls();
  ASSERT_EQ(controls.size(), std::size(kMainSkinControls));
  for (size_t i = 0; i < controls.size(); ++i) {
    const TSkinControlEntry& entry = kMainSkinControls[i];
    EXPECT_EQ(controls[i]->Name, entry.Name) << i;
    auto* button = dynamic_cast<TVsButton*>(controls[i]);
    EXPECT_EQ(button != nullptr, entry.Kind == TSkinControlKind::Button) << entry.Name;
    EXPECT_EQ(dynamic_cast<TVsLabel*>(controls[i]) != nullptr, entry.Kind == TSkinControlKind::Label)
        << entry.Name;
    if (button) {
      EXPECT_EQ(button->GraphicName().str(), entry.GraphicName) << entry.Name;
    }
  }
}

TEST_F(MainWindowTest, StartUpStateOnAMachineWithoutSettings) {
  EXPECT_FALSE(form->AlphaBlend());
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  EXPECT_EQ(form->FadeTarget(), 200);
  EXPECT_EQ(form->FadeSpeed(), 1);
  EXPECT_TRUE(Countdown());
  EXPECT_FALSE(program->Timer().Running());
  EXPECT_FALSE(program->Timer().Ringing());
  ASSERT_NE(form->AnimTimer, nullptr);
  EXPECT_EQ(form->AnimTimer->Interval(), 1u);
  EXPECT_FALSE(form->AnimTimer->Running());
  EXPECT_EQ(program->SecondTimer().Interval(), 1000u);
  EXPECT_TRUE(program->Sound().Ready());  // the harness's sound device plays the chime
}

TEST_F(MainWindowTest, HideAndRestoreThroughTheFrameworkWithoutATaskbarEntry) {
  form->HideMainForm();
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_FALSE(form->Shown());
  form->RestoreMainForm();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(IsWindowVisible(form->Skin->Handle()));
  EXPECT_TRUE(form->Shown());
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(IsWindowVisible(app.Handle()));  // a tray program: no taskbar entry
  form->HideMainForm();
  EXPECT_FALSE(form->Visible());
}

TEST_F(MainWindowTest, WhiteMaskCutsTheBuiltInPicture) {
  form->Skin->SetMaskColor(clWhite);
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(form->Handle(), region.get()), ERROR);
  const TBitmap& picture = form->Skin->CurrentGraphic()->Bitmap;
  int checked = 0;
  for (int y = 0; y < picture.Height(); y += 7)
    for (int x = 0; x < picture.Width(); x += 5, ++checked)
      EXPECT_EQ(PtInRegion(region.get(), x, y) != FALSE, picture.Pixel(x, y) != clWhite) << x << "," << y;
  EXPECT_GT(checked, 500);
}

}  // namespace
