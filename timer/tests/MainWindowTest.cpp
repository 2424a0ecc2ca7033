// The main window built in process: its description, the start-up state and showing it.
#include "Form1Fixture.h"

namespace {

using MainWindowTest = Form1Fixture;

TEST_F(MainWindowTest, SkinControlsInChildOrder) {
  std::vector<std::string> names;
  for (TControl* c : form->Skin->Controls()) names.push_back(c->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"SeparatorShadow", "HoursShadow", "MinutesShadow", "HMSShadow",
                                             "Header", "HoursButton", "MinutesButton", "Switch", "Up", "Down",
                                             "Minimize", "Help", "Menu", "Hours", "Minutes", "Separator",
                                             "HMS", "M2", "M1"}));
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

TEST_F(MainWindowTest, ButtonsTakeTheirStripsAndLabelsTheirFonts) {
  struct Row {
    TVsButton* button;
    int width, height;
  } rows[] = {
      {form->Switch, 37, 20},      {form->Up, 19, 23},           {form->Down, 19, 23}, {form->Minimize, 7, 7},
      {form->Help, 36, 29},        {form->Menu, 8, 7},           {form->M1, 0, 0},     {form->M2, 0, 0},
      {form->HoursButton, 39, 37}, {form->MinutesButton, 40, 37}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.button->Width(), r.width) << r.button->Name;
    EXPECT_EQ(r.button->Height(), r.height) << r.button->Name;
  }
  EXPECT_EQ(form->Switch->Style, TVsButtonStyle::bsSwitch);
  const TFontDesc& digits = form->Hours->Font().Desc();
  EXPECT_EQ(digits.Name, "it's");
  EXPECT_EQ(digits.Height, -29);
  EXPECT_EQ(digits.Charset, 2);
  EXPECT_EQ(digits.Color, clWhite);
  EXPECT_EQ(form->HMSShadow->Font().Color(), clSilver);
  EXPECT_EQ(form->HMS->Caption(), "00:00:00");
  EXPECT_EQ(form->Header->Font().Desc().Name, "MS Sans Serif");
}

TEST_F(MainWindowTest, StartUpStateOnAMachineWithoutSettings) {
  EXPECT_FALSE(form->AlphaBlend());
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  EXPECT_EQ(form->Tag, 200);
  EXPECT_EQ(form->PopupMenu1->Tag, 1);
  EXPECT_TRUE(TimerMode);
  EXPECT_EQ(TimeLeft, 0);
  ASSERT_NE(AnimTimer, nullptr);
  EXPECT_EQ(AnimTimer->Interval(), 1u);
  EXPECT_FALSE(AnimTimer->Running());
  EXPECT_EQ(form->Timer1->Interval(), 1000u);
  EXPECT_EQ(form->MediaPlayer1.Tag, 1);  // the harness's sound device plays the chime
}

TEST_F(MainWindowTest, HideAndRestoreWithoutTheFramework) {
  form->HideMainForm();
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_FALSE(app.ShowMainForm);
  form->RestoreMainForm();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(IsWindowVisible(form->Skin->Handle()));
  EXPECT_TRUE(app.ShowMainForm);
  EXPECT_FALSE(form->Visible());                // the framework never counts it as shown
  EXPECT_FALSE(IsWindowVisible(app.Handle()));  // so no taskbar entry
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
