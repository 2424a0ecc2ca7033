// The slider driven by real mouse and wheel messages: clamping, change reports, dragging, wheel notches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/RxSlider.h"

namespace {

// Sends mouse and wheel messages straight to the slider's window and reads the outcome from its
// value and from one log, which the change and wheel handlers fill in the order they run. The
// messages are sent, not posted, so each is handled before the call returns and the log can be
// checked at once. Every test starts in the range 0 to 255 at 127. Where the thumb is gets asked
// of the slider, because it moves with the value. Tick points are checked by counting pixels in a
// bitmap.
class RxSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(50, 50, 200, 60);
    form->Color = clWhite;
    slider = new TRxSlider(form);
    slider->SetParent(form);
    slider->SetBounds(10, 10, 89, 35);
    slider->SetRange(0, 255);
    slider->SetIncrement(1);
    slider->SetValue(127);
    // Set after the starting value, so that SetValue(127) above leaves no entry in the log.
    slider->OnChange = [this](TObject*) { log.push_back("change " + std::to_string(slider->Value())); };
    slider->OnMouseWheelDown = [this](TObject*, TShiftState, TPoint, bool&) { log.push_back("down"); };
    slider->OnMouseWheelUp = [this](TObject*, TShiftState, TPoint, bool&) { log.push_back("up"); };
    form->Show();
  }
  void TearDown() override { delete form; }

  void Mouse(UINT msg, WPARAM keys, int x, int y) {
    (void)SendMessageW(slider->Handle(), msg, keys, MAKELPARAM(x, y));
  }
  // The delta travels in the high word of wParam, where a negative one keeps its sign as 16 bits.
  // Unlike the other mouse messages, this one carries screen coordinates.
  void Wheel(int delta) {
    (void)SendMessageW(slider->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(100, 100));
  }
  int ThumbX() const {
    const RECT thumb = slider->ThumbRect();
    return (thumb.left + thumb.right) / 2;
  }
  int ThumbY() const {
    const RECT thumb = slider->ThumbRect();
    return (thumb.top + thumb.bottom) / 2;
  }

  TApplication app;
  TForm* form = nullptr;
  TRxSlider* slider = nullptr;
  std::vector<std::string> log;
};

TEST_F(RxSliderTest, SettingTheValueClampsAndReportsOnlyRealChanges) {
  struct Row {
    int set, value;
    std::vector<std::string> log;
  } rows[] = {
      {127, 127, {}}, {128, 128, {"change 128"}}, {300, 255, {"change 255"}},
      {256, 255, {}}, {-5, 0, {"change 0"}},      {-1, 0, {}},
      {0, 0, {}},
  };
  // Each row starts from the value the one before it left: 300 is clamped to 255 and reported,
  // then 256 is clamped to the same 255 and reports nothing. Reordering the rows changes the
  // expected logs.
  for (const Row& r : rows) {
    log.clear();
    slider->SetValue(r.set);
    EXPECT_EQ(slider->Value(), r.value) << r.set;
    EXPECT_EQ(log, r.log) << r.set;
  }
}

TEST_F(RxSliderTest, DraggingTheThumbFollowsThePointerSmoothlyAndClamps) {
  const int y = ThumbY();
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ThumbX(), y);
  EXPECT_TRUE(log.empty());  // a press on the thumb moves nothing
  int last = slider->Value();
  // Moves one pixel at a time up to 88, the last column of the 89 wide slider; the value may stand
  // still between two moves but must not fall.
  for (int x = ThumbX() + 1; x < 89; ++x) {
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, x, y);
    EXPECT_GE(slider->Value(), last) << x;
    last = slider->Value();
  }
  EXPECT_EQ(slider->Value(), 255);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 400, y);  // far beyond the end, the pointer captured
  EXPECT_EQ(slider->Value(), 255);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, -300, y);
  EXPECT_EQ(slider->Value(), 0);
  Mouse(WM_LBUTTONUP, 0, -300, y);
  EXPECT_EQ(log.back(), "change 0");
  // Each report was a real change, in steps the pointer made.
  for (size_t i = 1; i < log.size(); ++i) EXPECT_NE(log[i], log[i - 1]);
  // Counted after the release, so the move that follows must add nothing.
  const size_t reports = log.size();
  Mouse(WM_MOUSEMOVE, 0, 60, y);  // released: moving no longer drags
  EXPECT_EQ(log.size(), reports);
}

TEST_F(RxSliderTest, WithoutSmoothTheValueChangesWhenTheThumbIsReleased) {
  // Replaces the whole option set, which leaves soSmooth out. The drag to x = 80 then reports
  // nothing until the button goes up, and then once, already at the maximum.
  slider->SetOptions(soShowPoints);
  const int y = ThumbY();
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ThumbX(), y);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 80, y);
  EXPECT_TRUE(log.empty());
  Mouse(WM_LBUTTONUP, 0, 80, y);
  EXPECT_EQ(log, (std::vector<std::string>{"change 255"}));
}

TEST_F(RxSliderTest, PressOnTheTrackBringsTheThumbThere) {
  // At x = 2 the press is at the left end, far from the thumb in the middle. The value is 0 before
  // the release, and the release adds no second report.
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 2, ThumbY());
  EXPECT_EQ(slider->Value(), 0);
  Mouse(WM_LBUTTONUP, 0, 2, ThumbY());
  EXPECT_EQ(log, (std::vector<std::string>{"change 0"}));
  EXPECT_EQ(GetFocus(), slider->Handle());  // where the wheel goes from now on
}

TEST_F(RxSliderTest, WheelNotchesAreReportedOneByOne) {
  // In order: what is short of a notch carries over to the next message.
  struct Row {
    int delta;
    std::vector<std::string> log;
  } rows[] = {
      {-120, {"down"}}, {120, {"up"}}, {240, {"up", "up"}}, {-360, {"down", "down", "down"}},
      {60, {}},         {60, {"up"}},  {-40, {}},           {-40, {}},
      {-40, {"down"}},
  };
  // A notch is 120 units. The first 60 is held back and the second completes an "up"; of the three
  // -40 only the last reaches -120 and gives a "down". The order of the rows therefore matters.
  for (const Row& r : rows) {
    log.clear();
    Wheel(r.delta);
    EXPECT_EQ(log, r.log) << r.delta;
  }
  EXPECT_EQ(slider->Value(), 127);  // the slider itself leaves wheel notches to its handlers
}

TEST_F(RxSliderTest, TickPointsOnlyWithTheOption) {
  auto pointPixels = [&] {
    TDib dib;
    slider->PaintArea(dib, slider->ClientRect());
    int count = 0;
    // Looks only at rows 26 and 27, where the tick points lie; other parts of the slider may use
    // the same shadow colour.
    for (int y = 26; y < 28; ++y)
      for (int x = 0; x < dib.Width(); ++x) count += (dib.At(x, y) & 0xFFFFFF) == ColorToPixel(clBtnShadow);
    return count;
  };
  EXPECT_GT(pointPixels(), 8 * 2 * 2);
  // Without soShowPoints the same two rows must hold no shadow pixel at all, which also shows that
  // the count above came from the points alone.
  slider->SetOptions(soSmooth);
  EXPECT_EQ(pointPixels(), 0);
}

}  // namespace
