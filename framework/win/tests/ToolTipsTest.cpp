// Hints show as tooltips when the pointer rests on a control that has one: windowed or windowless,
// several lines; nothing for a control whose hint is not to be shown.
#include <gtest/gtest.h>
#include <windows.h>

// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <memory>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/Panel.h"
#include "framework/win/tests/PointerRest.h"

namespace {

class ToolTipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(100, 100, 300, 100);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 120, 60);
    panel->Hint = "Д р у г и е   о п ц и и\r\nвторая строка";
    panel->ShowHint = true;
    arrow = new TImage(form);
    arrow->SetParent(panel);
    arrow->SetBounds(80, 10, 23, 25);
    arrow->Hint = "стрелка";
    arrow->ShowHint = true;
    quiet = new TPanel(form);
    quiet->SetParent(form);
    quiet->SetBounds(150, 10, 120, 60);
    quiet->Hint = "не показывать";
    form->RegisterHints();
    form->Show();
  }
  void TearDown() override { delete form; }

  // Rests the pointer at a point of a control's window and waits for a tooltip.
  std::string RestAt(TWinControl& control, int x, int y) {
    return RestPointerAt(control.Handle(), POINT{x, y}, app, *form);
  }

  int TipHeight() {
    RECT tip;
    GetWindowRect(form->Hints().Handle(), &tip);
    return tip.bottom - tip.top;
  }

  TApplication app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TImage* arrow = nullptr;
  TPanel* quiet = nullptr;
};

TEST_F(ToolTipsTest, WindowedAndWindowlessControlsShowTheirHints) {
  EXPECT_EQ(RestAt(*panel, 20, 20), panel->Hint);
  const int twoLines = TipHeight();
  EXPECT_EQ(RestAt(*panel, 90, 20), "стрелка");
  EXPECT_GT(twoLines, TipHeight() + 5);  // the line break made a second line
}

TEST_F(ToolTipsTest, NoTooltipWithoutShowHint) { EXPECT_EQ(RestAt(*quiet, 20, 20), ""); }

// Controls that moved or changed their hints are registered again: the old tools go.
TEST_F(ToolTipsTest, RegisteringAgainReplacesTheTools) {
  arrow->SetBounds(10, 10, 23, 25);
  arrow->Hint = "стрелка слева";
  form->RegisterHints();
  EXPECT_EQ(SendMessageW(form->Hints().Handle(), TTM_GETTOOLCOUNT, 0, 0), 2);
  EXPECT_EQ(RestAt(*panel, 20, 20), "стрелка слева");
  EXPECT_EQ(RestAt(*panel, 90, 20), panel->Hint);
}

// A hidden form's tooltip shows nothing, and shows again with the form.
TEST_F(ToolTipsTest, NoTooltipWhileTheFormIsHidden) {
  form->Hide();
  EXPECT_EQ(RestAt(*panel, 20, 20), "");
  form->Show();
  EXPECT_EQ(RestAt(*panel, 20, 20), panel->Hint);
}

// A form that is built hidden makes its tooltips when it is first shown, and only then.
TEST(ToolTipsOfAHiddenForm, AreMadeAtTheFirstShow) {
  TApplication app;
  const std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->Hint = "подсказка";
  panel->ShowHint = true;
  form->RegisterHints();
  EXPECT_EQ(form->Hints().Handle(), nullptr);
  form->Show();
  EXPECT_NE(form->Hints().Handle(), nullptr);
}

}  // namespace
