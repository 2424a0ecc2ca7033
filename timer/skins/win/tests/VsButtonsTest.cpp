// Skin buttons driven by real mouse messages to the surface's window.
#include <gtest/gtest.h>

#include "SkinFixture.h"

namespace {

// Sends mouse messages to the skin's window and checks two results: the strip frame that gets
// painted and the order in which the button's handlers run. SetUp places one button at (12, 6) and
// lets its three handlers append to a shared log, which the tests compare with the expected
// sequence. A click needs the pointer to have moved over the button before the press, so the tests
// that expect one send WM_MOUSEMOVE first.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button = fixture.AddButton("Up", 12, 6);
    // The entry records Down() at the moment of the click, so the log also shows which state a
    // handler sees.
    button->OnClick = [this](TObject*) { log.push_back(button->Down() ? "click down=1" : "click down=0"); };
    button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      log.push_back("mousedown");
    };
    button->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("mouseup"); };
  }
  // The point (14, 7) is pixel (2, 1) of the 6 x 4 frame, away from the magenta corners, so its
  // colour tells which of the five frames is shown.
  uint32_t Frame() { return fixture.PixelAt(14, 7); }  // an opaque pixel of the button

  SkinFixture fixture;
  TVsButton* button = nullptr;
  std::vector<std::string> log;
};

TEST_F(ButtonTest, SizeIsAFifthOfTheClipWidth) {
  EXPECT_EQ(button->Width(), 6);
  EXPECT_EQ(button->Height(), 4);
  button->SetBounds(12, 6, 50, 50);  // requested sizes give way to the strip
  EXPECT_EQ(button->Width(), 6);
  // A clip 4 wide gives 4 / 5 = 0 in whole pixels, so the button has no width left.
  button->SetClipRect(TRect{0, 0, 4, 4});
  EXPECT_EQ(button->Width(), 0);
}

TEST_F(ButtonTest, FramesFollowHoverPressAndRelease) {
  EXPECT_EQ(Frame(), Painted(kFrameColors[0]));
  fixture.Mouse(WM_MOUSEMOVE, 0, 14, 7);
  EXPECT_EQ(Frame(), Painted(kFrameColors[4]));
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 14, 7);
  EXPECT_EQ(Frame(), Painted(kFrameColors[1]));
  fixture.Mouse(WM_LBUTTONUP, 0, 14, 7);
  EXPECT_EQ(Frame(), Painted(kFrameColors[4]));
  EXPECT_EQ(log, (std::vector<std::string>{"mousedown", "mouseup", "click down=1"}));
  // The click left Down set even though the hot frame was painted after the release. Disabling
  // therefore shows frame 3 first, and frame 2 once Down is cleared.
  button->SetEnabled(false);
  EXPECT_EQ(Frame(), Painted(kFrameColors[3]));  // a push button's Down shows only when disabled
  button->SetDown(false);
  EXPECT_EQ(Frame(), Painted(kFrameColors[2]));
}

TEST_F(ButtonTest, MaskPixelsShowWhatLiesBeneath) {
  // The strip holds no black, so black here can only come from the background's block.
  EXPECT_EQ(fixture.PixelAt(12, 6), Painted(clBlack));  // frame corner over the black block
}

TEST_F(ButtonTest, ClickRules) {
  struct Case {
    const char* name;
    std::vector<std::tuple<UINT, WPARAM, int, int>> messages;
    // Each row expects both mouse handlers and no click; the rows differ in what withholds the
    // click.
    std::vector<std::string> expected;
  } cases[] = {
      {"release outside runs mouse up only",
       {{WM_MOUSEMOVE, 0, 14, 7},
        {WM_LBUTTONDOWN, MK_LBUTTON, 14, 7},
        {WM_MOUSEMOVE, MK_LBUTTON, 35, 18},
        {WM_LBUTTONUP, 0, 35, 18}},
       {"mousedown", "mouseup"}},
      {"leaving and coming back while pressed cancels",
       {{WM_MOUSEMOVE, 0, 14, 7},
        {WM_LBUTTONDOWN, MK_LBUTTON, 14, 7},
        {WM_MOUSEMOVE, MK_LBUTTON, 35, 18},
        {WM_MOUSEMOVE, MK_LBUTTON, 14, 7},
        {WM_LBUTTONUP, 0, 14, 7}},
       {"mousedown", "mouseup"}},
      {"right button never clicks",
       {{WM_MOUSEMOVE, 0, 14, 7}, {WM_RBUTTONDOWN, MK_RBUTTON, 14, 7}, {WM_RBUTTONUP, 0, 14, 7}},
       {"mousedown", "mouseup"}},
      {"press on a mask pixel",
       {{WM_MOUSEMOVE, 0, 12, 6}, {WM_LBUTTONDOWN, MK_LBUTTON, 12, 6}, {WM_LBUTTONUP, 0, 12, 6}},
       {"mousedown", "mouseup"}},
      {"no hover before the press",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 14, 7}, {WM_LBUTTONUP, 0, 14, 7}},
       {"mousedown", "mouseup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // This ends a hover left by the row before, which would otherwise spoil the row that presses
    // without one.
    fixture.Mouse(WM_MOUSEMOVE, 0, 38, 1);  // start away from the button
    for (auto [msg, keys, x, y] : c.messages) fixture.Mouse(msg, keys, x, y);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(button->Pressed());
  }
}

TEST_F(ButtonTest, SwitchFlipsOnClickAndUndoesACancelledPress) {
  button->Style = TVsButtonStyle::bsSwitch;
  fixture.Mouse(WM_MOUSEMOVE, 0, 14, 7);
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 14, 7);
  fixture.Mouse(WM_LBUTTONUP, 0, 14, 7);
  EXPECT_TRUE(button->Down());
  EXPECT_EQ(Frame(), Painted(kFrameColors[1]));  // down shows pressed, even while hot
  // A switch flips at the press, not at the release: Down goes from true to false here, and the
  // release outside at (35, 18) turns it back to true without a click.
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 14, 7);
  EXPECT_FALSE(button->Down());
  fixture.Mouse(WM_MOUSEMOVE, MK_LBUTTON, 35, 18);
  fixture.Mouse(WM_LBUTTONUP, 0, 35, 18);
  EXPECT_TRUE(button->Down());  // the cancelled press is undone
  EXPECT_EQ(log, (std::vector<std::string>{"mousedown", "mouseup", "click down=1", "mousedown", "mouseup"}));
}

TEST_F(ButtonTest, DownFromCodeRunsNoHandler) {
  button->Style = TVsButtonStyle::bsSwitch;
  button->SetDown(true);
  EXPECT_EQ(Frame(), Painted(kFrameColors[1]));
  button->SetDown(false);
  EXPECT_EQ(Frame(), Painted(kFrameColors[0]));
  EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, NewPictureNameResetsTheClipToTheWholePicture) {
  fixture.AddPicture("Wide.bmp", TBitmap::FromColors(50, 7, std::vector<TColor>(350, clBlack)));
  button->SetClipRect(TRect{0, 0, 10, 2});
  // The narrow clip set before must not survive the new name. The whole picture is 50 x 7, so the
  // width becomes 50 / 5 = 10.
  button->SetGraphicName("Wide.bmp");
  EXPECT_EQ(button->ClipRect().GetRect(), (TRect{0, 0, 50, 7}));
  EXPECT_EQ(button->Width(), 10);
  EXPECT_EQ(button->Height(), 7);
}

TEST_F(ButtonTest, WithoutPictureItKeepsItsSizeAndIsHittableEverywhereWithoutMask) {
  auto* area = new TVsButton(fixture.form);
  area->SetParent(fixture.skin);
  // These bounds stay clear of the fixture's button at (12, 6), so its handlers add nothing to the
  // log.
  area->SetBounds(1, 1, 8, 3);
  area->OnClick = [this](TObject*) { log.push_back("area click"); };
  EXPECT_EQ(area->Width(), 8);
  fixture.Mouse(WM_MOUSEMOVE, 0, 2, 2);
  fixture.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 2, 2);
  fixture.Mouse(WM_LBUTTONUP, 0, 2, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"area click"}));
  EXPECT_EQ(fixture.PixelAt(2, 2), Painted(clWhite));  // invisible over the background
}

}  // namespace
