// Radio buttons: the program checks them; the radio buttons of one parent keep one checked whatever
// checks one (a click, Space, an arrow, the program), the handler runs when one becomes checked, Tab
// stops at the checked one of a group, and a disabled one is greyed and takes no input.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "UserInput.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "framework/win/RadioButton.h"

namespace {

// Puts three radio buttons on one panel and a single one on another, then changes the checked one
// by mouse, keyboard, program and accessibility action. The parent makes the group, so the single
// button shows whether a change leaks out of its panel. Tests read the outcome from Checks() for
// the state, from the log the click handlers fill for which button became checked and in what
// order, and from the system's focus for the keys.
class RadioButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->DialogKeys = true;
    form->SetBounds(60, 60, 400, 160);
    before = new TButton(form);
    before->SetParent(form);
    before->SetBounds(5, 5, 60, 20);
    group = AddPanel(30);
    other = AddPanel(90);
    for (const char* caption : {"Выключить", "Перезагрузить", "Спать"})
      radios.push_back(AddRadio(group, caption));
    lone = AddRadio(other, "Другая группа");
    lone->SetChecked(true);
    // Both this and the lone button stay checked, since they have different parents.
    radios[0]->SetChecked(true);
    form->Show();
    // Checking from the program runs the handlers too, so the two calls above have left entries
    // that would spoil each test's log.
    checked.clear();
  }
  void TearDown() override { delete form; }

  TPanel* AddPanel(int top) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(5, top, 380, 50);
    return panel;
  }
  TRadioButton* AddRadio(TPanel* parent, const std::string& caption) {
    auto* radio = new TRadioButton(form);
    radio->SetParent(parent);
    // The left edge follows from the number of controls on the parent, in steps of 120 for a width
    // of 115, so neighbours never overlap.
    radio->SetBounds(5 + 120 * static_cast<int>(parent->Controls().size()), 5, 115, 17);
    radio->SetCaption(caption);
    // The caption is captured by value because the handler runs after the argument referred to
    // here is gone.
    radio->OnClick = [this, caption](TObject*) { checked.push_back(caption); };
    return radio;
  }
  // Which of the group is checked, as the program and as the system's windows have it.
  std::vector<bool> Checks() const {
    std::vector<bool> out;
    for (TRadioButton* r : radios) {
      // A button whose two states differ fails here under its caption; the returned list holds the
      // program's side.
      EXPECT_EQ(r->Checked(), SendMessageW(r->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED) << r->Caption();
      out.push_back(r->Checked());
    }
    return out;
  }

  TApplication app;
  TForm* form = nullptr;
  // Stands ahead of both groups as the place from which Tab enters the first one.
  TButton* before = nullptr;
  TPanel *group = nullptr, *other = nullptr;
  std::vector<TRadioButton*> radios;
  TRadioButton* lone = nullptr;
  std::vector<std::string> checked;
};

TEST_F(RadioButtonTest, TheSystemsRadioButtonThatTheProgramChecks) {
  wchar_t className[16] = L"";
  GetClassNameW(radios[1]->Handle(), className, 16);
  EXPECT_STREQ(className, L"Button");
  // With BS_RADIOBUTTON, unlike BS_AUTORADIOBUTTON, the system neither checks the clicked button
  // nor clears the others; the program's own code has to do both.
  EXPECT_EQ(GetWindowLongPtrW(radios[1]->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_RADIOBUTTON);
  EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
}

TEST_F(RadioButtonTest, AClickChecksOneOfTheGroupAndRunsItsHandlerOnce) {
  ClickWindow(*radios[2]);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(checked, std::vector<std::string>{"Спать"});
  ClickWindow(*radios[2]);  // already checked
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(checked.size(), 1u);
  EXPECT_TRUE(lone->Checked()) << "a radio button of another parent";
}

TEST_F(RadioButtonTest, TheProgramChecksAsTheUserDoesAndUncheckingRunsNoHandler) {
  radios[1]->SetChecked(true);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(checked, std::vector<std::string>{"Перезагрузить"});
  // Clearing the checked one picks no replacement: the group is left with none checked, and the
  // log still has its single entry.
  radios[1]->SetChecked(false);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(checked.size(), 1u);
}

TEST_F(RadioButtonTest, TabStopsAtTheCheckedOneAndTheArrowsCheckTheirWayRound) {
  // The middle one is checked so that Tab's stop at it cannot be mistaken for a stop at the first
  // of the group.
  radios[1]->SetChecked(true);
  checked.clear();
  (void)SetFocus(before->Handle());
  PressKey(app, VK_TAB);
  EXPECT_EQ(GetFocus(), radios[1]->Handle());
  // From index 1 the keys go Down to 2, Right past the end to 0, and Up past the start to 2. Each
  // step moves the focus and the check together, so the log gets three entries, the last caption
  // being there twice.
  PressKey(app, VK_DOWN);
  EXPECT_EQ(GetFocus(), radios[2]->Handle());
  PressKey(app, VK_RIGHT);  // round the group
  EXPECT_EQ(GetFocus(), radios[0]->Handle());
  PressKey(app, VK_UP);
  EXPECT_EQ(GetFocus(), radios[2]->Handle());
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(checked, (std::vector<std::string>{"Спать", "Выключить", "Спать"}));
  PressKey(app, VK_TAB);  // out of the group, to the other group's checked one
  EXPECT_EQ(GetFocus(), lone->Handle());
}

TEST_F(RadioButtonTest, SpaceChecksTheFocusedOne) {
  (void)SetFocus(radios[1]->Handle());
  // Drops anything the focus change may have logged, leaving only what Space does.
  checked.clear();
  PressKey(app, VK_SPACE);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(checked, std::vector<std::string>{"Перезагрузить"});
}

TEST_F(RadioButtonTest, ADisabledOneIsGreyedAndNeitherClickedNorReachedByTheArrows) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // Shows that the text colour can be found while the button is enabled; otherwise its absence
  // after disabling would mean nothing.
  ASSERT_TRUE(ShowsColour(*radios[1], text));
  radios[1]->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(radios[1]->Handle()));
  EXPECT_FALSE(ShowsColour(*radios[1], text)) << "the caption is not greyed";
  ClickWindow(*radios[1]);
  EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
  (void)SetFocus(radios[0]->Handle());
  // Down from index 0 passes over the disabled 1 and checks 2. The single log entry afterwards
  // also proves that the click on the disabled button ran no handler.
  PressKey(app, VK_DOWN);
  EXPECT_EQ(GetFocus(), radios[2]->Handle());
  EXPECT_EQ(checked, std::vector<std::string>{"Спать"});
  EXPECT_TRUE(radios[1]->Describe().State & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(RadioButtonTest, WhileTheCheckedOneIsDisabledTabStopsAtTheFirstThatCanTakeTheFocus) {
  // The disabled button keeps its check but cannot take the focus, so Tab falls back to index 1,
  // which stays unchecked.
  radios[0]->SetEnabled(false);
  (void)SetFocus(before->Handle());
  PressKey(app, VK_TAB);
  EXPECT_EQ(GetFocus(), radios[1]->Handle());
  EXPECT_TRUE(checked.empty()) << "reaching it checks nothing";
}

TEST_F(RadioButtonTest, AScreenReaderHearsARadioButtonAndWhetherItIsChecked) {
  TAccessibleDescription d = radios[0]->Describe();
  EXPECT_EQ(d.Name, "Выключить");
  EXPECT_EQ(d.Role, ROLE_SYSTEM_RADIOBUTTON);
  EXPECT_TRUE(d.State & STATE_SYSTEM_CHECKED);
  EXPECT_FALSE(radios[2]->Describe().State & STATE_SYSTEM_CHECKED);
  // The action a screen reader triggers must have the same effect as a click: it checks this
  // button and clears the first.
  radios[2]->AccessibleAction();
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
}

}  // namespace
