// The component layer driven the way Windows drives it: messages to real windows.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "framework/win/Timer.h"
#include "framework/win/tests/RectEquality.h"

namespace {

// A windowless control that records what reaches it and paints itself in one colour.
class Probe : public TGraphicControl {
 public:
  // The name is not a parameter: it is assigned after construction, and the handlers read it only
  // when they run, so the log shows the later name.
  Probe(TComponent* owner, TWinControl* parent, RECT bounds, TColor color, std::vector<std::string>& log)
      : TGraphicControl(owner), color_(color), log_(log) {
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    SetParent(parent);
    OnClick = [this](TObject*) { log_.push_back(Name + " click"); };
  }
  // Logs before passing the event on. The same order in MouseUp puts "up" ahead of the "click"
  // that the base class raises.
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    log_.push_back(Name + " down " + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseDown(b, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    log_.push_back(Name + " up " + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseUp(b, s, x, y);
  }
  void MouseLeave() override { log_.push_back(Name + " leave"); }
  void Paint(TCanvas& canvas) override { canvas.FillRect(ClientRect(), color_); }

 private:
  TColor color_;
  // Refers to the fixture's vector, which must outlive the probe. It does, because TearDown
  // deletes the form while the fixture's members still exist.
  std::vector<std::string>& log_;
};

// Packs a position in client coordinates the way mouse messages carry it.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(100, 100, 120, 80);
    form->Color = clWhite;
    lower = new Probe(form, form, RECT{10, 10, 60, 50}, clRed, log);
    lower->Name = "lower";
    // Overlaps the lower probe from 40 to 60 across and 20 to 50 down. Being the later child, it
    // is on top there, for painting as well as for the mouse.
    upper = new Probe(form, form, RECT{40, 20, 90, 60}, RGBColor(0, 0, 255), log);
    upper->Name = "upper";
  }
  void TearDown() override { delete form; }

  // SendMessage returns after the form has handled the message, so the log can be checked straight
  // away.
  void Send(UINT msg, WPARAM keys, int x, int y) { (void)SendMessageW(form->Handle(), msg, keys, At(x, y)); }

  TApplication app;
  TForm* form = nullptr;
  Probe* lower = nullptr;
  Probe* upper = nullptr;
  std::vector<std::string> log;
};

TEST_F(ControlTest, PaintsParentThenChildrenInChildOrder) {
  TDib dib;
  form->PaintArea(dib, RECT{0, 0, 120, 80});
  struct Row {
    int x, y;
    // Red, green and blue from the high byte down. The comparison masks off the top byte of the
    // pixel.
    uint32_t pixel;
  } rows[] = {
      {5, 5, 0xFFFFFF}, {20, 20, 0xFF0000}, {50, 30, 0x0000FF}, {80, 55, 0x0000FF}, {100, 70, 0xFFFFFF}};
  for (const Row& r : rows) EXPECT_EQ(dib.At(r.x, r.y) & 0xFFFFFF, r.pixel) << r.x << "," << r.y;
}

TEST_F(ControlTest, PaintingAPartKeepsChildrenClippedToIt) {
  TDib dib;
  form->PaintArea(dib, RECT{45, 25, 55, 35});  // inside both children: the upper one wins
  // The bitmap is as large as the requested area, and its (0, 0) is the form's (45, 25).
  EXPECT_EQ(dib.Width(), 10);
  EXPECT_EQ(dib.At(0, 0) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ControlTest, AtAFactorEachOfTheFormsPixelsIsABlockOfTheWindows) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(5, 60, 30, 15);
  form->Handle();  // made at the monitor's factor, 1 here
  form->SetScale(2);
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 240);
  EXPECT_EQ(client.bottom, 160);
  EXPECT_EQ(form->ClientWidth(), 120);  // the form's own pixels stay as they were
  RECT placed;
  GetWindowRect(panel->Handle(), &placed);
  // A RECT is passed as two points, which turns both corners from screen into client coordinates.
  MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&placed), 2);
  // All four of the panel's bounds are doubled: 5, 60, 30, 15 becomes left 10, top 120, width 60,
  // height 30.
  EXPECT_EQ(placed, (RECT{10, 120, 70, 150}));

  TDib dib;
  form->PaintArea(dib, client);
  // Both corners of each sampled pixel's block, and the edges of the lower child's block.
  const struct {
    int x, y;
    uint32_t pixel;
  } rows[] = {{5, 5, 0xFFFFFF}, {20, 20, 0xFF0000}, {50, 30, 0x0000FF}, {9, 9, 0xFFFFFF}, {10, 10, 0xFF0000}};
  // At factor 2 the form's pixel (20, 20) covers window pixels 40 and 41 each way, and both ends
  // must have its colour.
  for (const auto& r : rows)
    for (const int d : {0, 1})
      EXPECT_EQ(dib.At(2 * r.x + d, 2 * r.y + d) & 0xFFFFFF, r.pixel) << r.x << "," << r.y;

  // The press at the last window pixel of the form's pixel (45, 25) is a press there.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 91, 51);
  // Halved, this is (46, 26), which is (6, 6) from the upper probe's corner at (40, 20). The press
  // at (91, 51) rounds down to (45, 25) and so to (5, 5).
  Send(WM_LBUTTONUP, 0, 92, 52);
  EXPECT_EQ(log, (std::vector<std::string>{"upper down 5,5", "upper up 6,6", "upper click"}));
}

TEST_F(ControlTest, AMoveToAMonitorOfAnotherScaleKeepsThePlaceWindowsGivesIt) {
  form->Handle();
  // The suggested size, 240 by 160, is the form's 120 by 80 at factor 2, which is what 192 dpi
  // gives against the standard 96.
  RECT suggested{300, 200, 540, 360};
  (void)SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                     reinterpret_cast<LPARAM>(&suggested));
  RECT window;
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(window, (RECT{300, 200, 540, 360}));
  EXPECT_EQ(form->Scale(), 2);
  // Only the corner is filled in. The expected 120 by 80 therefore shows that the size comes from
  // the form and its factor, not from the suggested rectangle.
  RECT back{310, 210, 0, 0};
  (void)SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&back));
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(window, (RECT{310, 210, 430, 290}));  // 150% is drawn at 1
  EXPECT_EQ(lower->Scale(), 1);
}

TEST_F(ControlTest, PressGoesToTopmostChildInItsCoordinates) {
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 45, 25);
  Send(WM_LBUTTONUP, 0, 46, 26);
  EXPECT_EQ(log, (std::vector<std::string>{"upper down 5,5", "upper up 6,6", "upper click"}));
}

TEST_F(ControlTest, ReleaseOutsideGoesToThePressedChildWithoutClick) {
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
  Send(WM_LBUTTONUP, 0, 100, 70);
  // The release is given relative to the pressed probe's corner at (10, 10), so (100, 70) arrives
  // as (90, 60), beyond its 50 by 40 size. No click follows.
  EXPECT_EQ(log, (std::vector<std::string>{"lower down 10,10", "lower up 90,60"}));
}

TEST_F(ControlTest, RightButtonMakesNoClick) {
  Send(WM_RBUTTONDOWN, MK_RBUTTON, 20, 20);
  Send(WM_RBUTTONUP, 0, 20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"lower down 10,10", "lower up 10,10"}));
}

TEST_F(ControlTest, LeavingAChildNotifiesIt) {
  Send(WM_MOUSEMOVE, 0, 20, 20);
  Send(WM_MOUSEMOVE, 0, 45, 25);  // onto the upper child, which covers the lower here
  // Bare form, so the upper probe is left and no other is entered.
  Send(WM_MOUSEMOVE, 0, 100, 70);
  EXPECT_EQ(log, (std::vector<std::string>{"lower leave", "upper leave"}));
}

TEST_F(ControlTest, HiddenAndDisabledChildrenAreNotHit) {
  upper->SetVisible(false);
  // The point is in the overlap. With the upper probe hidden the lower one is found, and once that
  // is disabled the search finds no child.
  EXPECT_EQ(form->ControlAtPos(POINT{45, 25}), lower);
  lower->SetEnabled(false);
  EXPECT_EQ(form->ControlAtPos(POINT{45, 25}), nullptr);
}

TEST_F(ControlTest, BoundMessageIsNotPassedOn) {
  int closes = 0;
  form->BindMessage(WM_CLOSE, [&](TMessage&) { ++closes; });
  form->Show();
  Send(WM_CLOSE, 0, 0, 0);
  EXPECT_EQ(closes, 1);
  // The default handling of WM_CLOSE would have closed the form, so a window that is still visible
  // shows that the bound handler replaced it.
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST_F(ControlTest, CloseAsksTheQueryAndEndsTheProgramForTheMainForm) {
  // The fixture's form is the first one created and counts as the main form; the rest of the test
  // depends on it.
  ASSERT_EQ(app.MainForm(), form);
  bool allow = false;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  MSG msg;
  form->Close();
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  allow = true;
  form->Close();
  // Also takes the quit message out of the thread's queue, where it could end the message handling
  // of a later test.
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(ControlTest, AlphaBlendUsesLayeredWindowAlpha) {
  form->SetAlphaBlend(true);
  form->SetAlphaBlendValue(120);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(form->Handle(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 120);
  form->SetAlphaBlend(false);
  EXPECT_FALSE(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(ControlTest, TaskbarEntryWhileAFormIsVisibleThroughTheFramework) {
  ShowWindow(form->Handle(), SW_SHOW);  // shown directly: no entry
  app.UpdateTaskbarEntry();
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
  TForm second(nullptr);
  second.Show();
  EXPECT_TRUE(IsWindowVisible(app.Handle()));
  second.Hide();
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
  // Changed while the form is hidden. The next Show makes the form visible without bringing the
  // taskbar entry back.
  second.ShowInTaskbar = false;
  second.Show();
  EXPECT_TRUE(second.Visible());
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
}

TEST_F(ControlTest, AlphaStepsStayWithinTheByte) {
  form->SetAlphaBlend(true);
  form->SetAlphaBlendValue(10);
  struct Step {
    int delta;
    uint8_t after;
  } steps[] = {{15, 25}, {-20, 5}, {-6, 0}, {-1, 0}, {250, 250}, {10, 255}};
  // Each step starts from the result of the one before: 10 + 15 = 25, then 5, then 5 - 6 stops at
  // 0. At the top, 250 + 10 stops at 255 where a byte would wrap round to 4.
  for (const Step& s : steps) {
    form->StepAlphaBlendValue(s.delta);
    EXPECT_EQ(form->AlphaBlendValue(), s.after) << s.delta;
  }
  BYTE alpha = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(form->Handle(), nullptr, &alpha, nullptr));
  EXPECT_EQ(alpha, 255);
}

TEST(Timer, RunsASystemTimerOnlyWithHandlerEnabledAndInterval) {
  TApplication app;
  TTimer timer;
  EXPECT_FALSE(timer.Running());  // enabled, 1000 ms, but no handler
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  EXPECT_TRUE(timer.Running());
  // An interval of zero stops the timer although it is enabled and has a handler; each condition
  // is taken away in turn while the other two hold.
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(10);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  const DWORD until = GetTickCount() + 5000;
  // Ticks arrive as window messages, so they are counted only while messages are handled. The
  // limit of about five seconds keeps a dead timer from hanging the test.
  while (ticks < 2 && GetTickCount() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
  }
  EXPECT_GE(ticks, 2);
}

TEST(ErrorBox, TextGetsAFullStopWhenItHasNone) {
  EXPECT_EQ(ErrorBoxText("Unable to write to ORV.ini"), "Unable to write to ORV.ini.");
  EXPECT_EQ(ErrorBoxText("Invalid file format."), "Invalid file format.");
}

TEST(ErrorBox, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  TApplication app;
  app.SetTitle("Таймер Lumeva");
  TForm form(nullptr);
  form.BindMessage(WM_APP, [](TMessage&) { throw Exception("Unable to write to ORV.ini"); });
  std::wstring seenText;
  // The error box blocks the main thread inside SendMessage, so a second thread has to find it by
  // its title, read the text and press OK. It tries 200 times at 25 ms, about five seconds.
  std::thread answer([&] {
    for (int i = 0; i < 200; ++i) {
      if (HWND box = FindWindowW(L"#32770", L"Таймер Lumeva")) {
        wchar_t text[256] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 256);
        seenText = text;
        (void)PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(25);
    }
  });
  (void)SendMessageW(form.Handle(), WM_APP, 0, 0);  // returns only after the box is closed
  // The text is read only after the thread has ended, so both threads never use the string at the
  // same time.
  answer.join();
  EXPECT_EQ(seenText, L"Unable to write to ORV.ini.");
}

}  // namespace
