// The push button: a click by the mouse, Space and Enter reach its handler, Enter anywhere else on the
// form presses the default button, and a disabled button is drawn greyed and takes no input.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "UserInput.h"
#include "framework/win/Button.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"

namespace {

// A form with a field and two buttons, created in that order, which is also the order in which Tab
// visits them. Every press is logged by its caption.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    // The tests of Enter, Tab and the arrow keys run with this switched on.
    form->DialogKeys = true;
    form->SetBounds(60, 60, 360, 120);
    field = new TEdit(form);
    field->SetParent(form);
    field->SetBounds(10, 10, 100, 21);
    yes = AddButton("Да", 10);
    no = AddButton("Нет", 100);
    yes->Default = true;
    form->Show();
  }
  void TearDown() override { delete form; }

  TButton* AddButton(const std::string& caption, int left) {
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(left, 50, 80, 25);
    button->SetCaption(caption);
    // The caption is captured by value because the parameter is a reference that may not outlive
    // this call, while the handler runs much later.
    button->OnClick = [this, caption](TObject*) { pressed.push_back(caption); };
    return button;
  }

  TApplication app;
  TForm* form = nullptr;
  TEdit* field = nullptr;
  TButton *yes = nullptr, *no = nullptr;
  // Captions in the order of the presses. A button pressed twice by one input would leave two
  // entries, so comparing the whole vector also checks the count.
  std::vector<std::string> pressed;
};

TEST_F(ButtonTest, TheSystemsPushButtonWithItsCaption) {
  wchar_t className[16] = L"", text[16] = L"";
  GetClassNameW(no->Handle(), className, 16);
  GetWindowTextW(no->Handle(), text, 16);
  EXPECT_STREQ(className, L"Button");
  EXPECT_STREQ(text, L"Нет");
  const LONG_PTR style = GetWindowLongPtrW(no->Handle(), GWL_STYLE);
  // The button type is a number in the low bits of the style, not a set of flags, so it has to be
  // masked out and compared as a whole.
  EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_TRUE(style & WS_TABSTOP);
  EXPECT_EQ(GetWindowLongPtrW(yes->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, MouseSpaceAndEnterEachPressTheButtonOnce) {
  ClickWindow(*no);
  EXPECT_EQ(pressed, std::vector<std::string>{"Нет"});
  // Emptied after each kind of input, so that every comparison covers a single press.
  pressed.clear();
  (void)SetFocus(no->Handle());
  PressKey(app, VK_SPACE);
  EXPECT_EQ(pressed, std::vector<std::string>{"Нет"});
  pressed.clear();
  PressKey(app, VK_RETURN);  // the focused button, not the default one
  EXPECT_EQ(pressed, std::vector<std::string>{"Нет"});
}

TEST_F(ButtonTest, EnterElsewhereOnTheFormPressesTheDefaultButton) {
  (void)SetFocus(field->Handle());
  PressKey(app, VK_RETURN);
  EXPECT_EQ(pressed, std::vector<std::string>{"Да"});
  // The default button is pressed without taking the focus from the field.
  EXPECT_EQ(GetFocus(), field->Handle());
}

TEST_F(ButtonTest, TabAndTheArrowsWalkTheButtons) {
  (void)SetFocus(field->Handle());
  PressKey(app, VK_TAB);
  EXPECT_EQ(GetFocus(), yes->Handle());
  PressKey(app, VK_RIGHT);
  EXPECT_EQ(GetFocus(), no->Handle());
  PressKey(app, VK_RIGHT);  // round to the field
  EXPECT_EQ(GetFocus(), field->Handle());
  EXPECT_TRUE(pressed.empty());
}

TEST_F(ButtonTest, ADisabledButtonIsGreyedAndTakesNoInput) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // Checked while the button is enabled, so that the missing colour further down proves the
  // greying and not a caption that was never drawn.
  ASSERT_TRUE(ShowsColour(*yes, text));
  yes->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(yes->Handle()));
  EXPECT_FALSE(ShowsColour(*yes, text)) << "the caption is not greyed";
  ClickWindow(*yes);
  (void)SetFocus(field->Handle());
  PressKey(app, VK_RETURN);  // the default button, disabled
  PressKey(app, VK_TAB);     // passes it by
  // Enter left the focus in the field, and Tab went from there past `yes` to `no`.
  EXPECT_EQ(GetFocus(), no->Handle());
  EXPECT_TRUE(pressed.empty());
  EXPECT_TRUE(yes->Describe().State & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(ButtonTest, AScreenReaderHearsAPushButtonItCanPress) {
  const TAccessibleDescription d = yes->Describe();
  EXPECT_EQ(d.Name, "Да");
  EXPECT_EQ(d.Role, ROLE_SYSTEM_PUSHBUTTON);
  // Only these three bits are compared, so others, such as focus, may vary. The disabled bit is in
  // the mask to prove that it is absent.
  EXPECT_EQ(d.State & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_DEFAULT | STATE_SYSTEM_UNAVAILABLE),
            STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_DEFAULT);
  EXPECT_EQ(d.DefaultAction, "Нажать");
  EXPECT_FALSE(no->Describe().State & STATE_SYSTEM_DEFAULT);
  // Runs the click handler before returning, so no messages need handling before the log is
  // checked.
  yes->AccessibleAction();
  EXPECT_EQ(pressed, std::vector<std::string>{"Да"});
}

}  // namespace
