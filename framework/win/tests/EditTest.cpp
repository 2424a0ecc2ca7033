// The one-line text field: its text in UTF-8 both ways, OnChange for what the user types only, OnExit
// when the focus leaves, digits only where asked, its own caret keys inside a form's dialog keys, and
// a disabled field greyed and passed by.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "UserInput.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"

namespace {

// Drives two text fields on a shown form with typed characters and keys, then compares the field's
// own Text with what the system's window holds. The fixture puts both fields on a panel inside the
// form, so Tab has to work among nested controls. Handlers on the first field record each changed
// text in changes and count departures in exits, and the tests read those records. Focus is set
// explicitly before keys are pressed, because the typing helpers are given the application and not
// a field.
std::wstring WindowText(HWND window) {
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  return text;
}

// The caret's place, with nothing selected.
DWORD Caret(TEdit& edit) {
  DWORD start = 0, end = 0;
  (void)SendMessageW(edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
  // With a selection the two ends differ, and the result is a value that none of the expected
  // positions equals, so the comparison fails.
  return start == end ? start : 0xFFFFFFFF;
}

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    // Turns on the form's dialog keys, under which Tab moves between fields; the arrow test checks
    // that the field still keeps its caret keys.
    form->DialogKeys = true;
    form->SetBounds(60, 60, 300, 120);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 280, 80);
    // Made before seconds, and the tests expect Tab to go from this field to that one.
    path = AddEdit(10);
    seconds = AddEdit(40);
    seconds->NumbersOnly = true;
    path->OnChange = [this](TObject*) { changes.push_back(path->Text()); };
    path->OnExit = [this](TObject*) { ++exits; };
    form->Show();
  }
  // Only the form is deleted; the panel and the fields were created with it as their owner.
  void TearDown() override { delete form; }

  TEdit* AddEdit(int top) {
    auto* edit = new TEdit(form);
    edit->SetParent(panel);
    edit->SetBounds(10, top, 200, 21);
    return edit;
  }

  // Declared first, so it is constructed before SetUp makes the form and destroyed after TearDown
  // has deleted it.
  TApplication app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TEdit *path = nullptr, *seconds = nullptr;
  std::vector<std::string> changes;
  int exits = 0;
};

TEST_F(EditTest, TheSystemsFieldWithTheStylesAsked) {
  wchar_t className[16] = L"";
  GetClassNameW(path->Handle(), className, 16);
  EXPECT_STREQ(className, L"Edit");
  const LONG_PTR style = GetWindowLongPtrW(path->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_TABSTOP);
  EXPECT_TRUE(style & ES_AUTOHSCROLL);
  EXPECT_FALSE(style & ES_NUMBER);
  // NumbersOnly shows up as ES_NUMBER on the window; the check on path proves it is not set for a
  // plain field.
  EXPECT_TRUE(GetWindowLongPtrW(seconds->Handle(), GWL_STYLE) & ES_NUMBER);
}

TEST_F(EditTest, TextRoundTripsInUtf8BeforeAndAfterTheWindowIsMade) {
  // A local field whose text is set before it has a parent, so the text must be kept until the
  // window exists. It is destroyed at the end of the test, before TearDown deletes its owner.
  TEdit early(form);
  early.SetText("Ёлка — ёж");
  early.SetParent(panel);
  EXPECT_EQ(WindowText(early.Handle()), L"Ёлка — ёж");
  path->SetText("C:\\Программы\\Будильник.exe");
  EXPECT_EQ(WindowText(path->Handle()), L"C:\\Программы\\Будильник.exe");
  EXPECT_EQ(path->Text(), "C:\\Программы\\Будильник.exe");
  EXPECT_TRUE(changes.empty()) << "text set by the program is not the user's change";
}

TEST_F(EditTest, WhatTheUserTypesIsTheTextAndRunsOnChangeForEachChange) {
  (void)SetFocus(path->Handle());
  TypeText(app, L"Щи");
  EXPECT_EQ(path->Text(), "Щи");
  // One entry for each character: the handler sees the text as it stands after the change, first
  // "Щ" and then "Щи".
  EXPECT_EQ(changes, (std::vector<std::string>{"Щ", "Щи"}));
  PressKey(app, VK_BACK);
  EXPECT_EQ(path->Text(), "Щ");
  EXPECT_EQ(changes.back(), "Щ");
}

TEST_F(EditTest, LeavingTheFieldRunsOnExit) {
  (void)SetFocus(path->Handle());
  // Gaining the focus must not count as leaving; the single exit below comes from Tab alone.
  EXPECT_EQ(exits, 0);
  PressKey(app, VK_TAB);
  EXPECT_EQ(GetFocus(), seconds->Handle());
  EXPECT_EQ(exits, 1);
}

TEST_F(EditTest, ANumbersOnlyFieldRefusesOtherCharacters) {
  (void)SetFocus(seconds->Handle());
  // The letters and the minus sign are dropped one by one while the digits around them stay, so 4,
  // 0 and 5 join to 405.
  TypeText(app, L"4a-0ж5");
  EXPECT_EQ(seconds->Text(), "405");
}

TEST_F(EditTest, TheArrowsHomeAndEndMoveTheCaretAndTabSelectsTheNextField) {
  path->SetText("abc");
  seconds->SetText("60");
  (void)SetFocus(path->Handle());
  PressKey(app, VK_END);
  EXPECT_EQ(Caret(*path), 3u);
  // In a dialog, arrow keys may move the focus to another control. Each of the four is pressed
  // here and must leave the focus in the field; where the caret lands is not checked.
  for (WPARAM key : {VK_LEFT, VK_UP, VK_DOWN, VK_RIGHT}) {
    PressKey(app, VK_LEFT);
    PressKey(app, key);
    EXPECT_EQ(GetFocus(), path->Handle()) << key;
  }
  PressKey(app, VK_HOME);
  EXPECT_EQ(Caret(*path), 0u);
  PressKey(app, VK_TAB);
  ASSERT_EQ(GetFocus(), seconds->Handle());
  // Neither end is expected to be 9, so a message that wrote nothing would fail both checks. Tab
  // selects all of "60", from 0 to 2.
  DWORD start = 9, end = 9;
  (void)SendMessageW(seconds->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  TypeText(app, L"9");  // typing replaces the selected text
  EXPECT_EQ(seconds->Text(), "9");
}

TEST_F(EditTest, ADisabledFieldIsGreyedAndPassedBy) {
  path->SetText("текст");
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // Establishes that the normal text colour can be found while the field is enabled; without it
  // the later check for its absence could pass for the wrong reason.
  ASSERT_TRUE(ShowsColour(*path, text));
  path->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(path->Handle()));
  EXPECT_FALSE(ShowsColour(*path, text)) << "the text is not greyed";
  (void)SetFocus(seconds->Handle());
  // Tab goes looking for the next field, skips the disabled path and comes back round to seconds.
  PressKey(app, VK_TAB);
  EXPECT_EQ(GetFocus(), seconds->Handle()) << "the only other field is disabled";
  EXPECT_TRUE(path->Describe().State & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(EditTest, AScreenReaderHearsTheTextAsTheValue) {
  path->SetText("C:\\Windows\\notepad.exe");
  const TAccessibleDescription d = path->Describe();
  EXPECT_EQ(d.Role, ROLE_SYSTEM_TEXT);
  EXPECT_EQ(d.Value, "C:\\Windows\\notepad.exe");
  // The content is reported as the value only and is not repeated as the name.
  EXPECT_EQ(d.Name, "");
  EXPECT_TRUE(d.State & STATE_SYSTEM_FOCUSABLE);
}

}  // namespace
