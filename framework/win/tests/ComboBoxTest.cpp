// The drop-down list: rows given before the window exists, the selection changed by the keys and by
// the program (only the user's runs the handler), rows replaced while one is selected, a dropped list
// tall enough for its rows, and the dialog's Enter and Escape left to a dropped list.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "UserInput.h"
#include "framework/win/ComboBox.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"

namespace {

// The list sits on a panel instead of directly on the form. A combo box sends its notifications to
// its parent window, so the handler has to work with the panel in between.
class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->DialogKeys = true;
    form->SetBounds(50, 50, 300, 100);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 280, 45);
    list = new TComboBox(form);
    list->SetParent(panel);
    list->SetBounds(100, 20, 120, 19);
    // Given before the form is shown; the window must receive these rows when it is created.
    list->SetItems({"Как в Windows", "Русский", "English", "Deutsch"});
    // Stores the index as seen from inside the handler, which proves that ItemIndex is already up
    // to date when the handler runs.
    list->OnClick = [this](TObject*) { picked.push_back(list->ItemIndex()); };
    closed = false;
    form->OnClose = [this](TObject*, TCloseAction&) { closed = true; };
    form->Show();
    (void)SetFocus(list->Handle());
  }
  void TearDown() override { delete form; }

  // Asks the window for the row's text, not the component for its copy. CB_GETLBTEXT takes no
  // buffer size, so rows used in these tests must stay below 64 characters.
  std::wstring ShownRow(int row) {
    wchar_t text[64] = L"";
    (void)SendMessageW(list->Handle(), CB_GETLBTEXT, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(text));
    return text;
  }
  bool Dropped() { return SendMessageW(list->Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }

  TApplication app;
  TForm* form = nullptr;
  TComboBox* list = nullptr;
  std::vector<int> picked;
  bool closed = false;
};

TEST_F(ComboBoxTest, TheSystemsDropDownListWithItsRowsAndNoneSelected) {
  wchar_t className[16] = L"";
  GetClassNameW(list->Handle(), className, 16);
  EXPECT_STREQ(className, L"ComboBox");
  // The kind of combo box is a number in the lowest two bits, and the drop-down list is 3, hence
  // the mask.
  EXPECT_EQ(GetWindowLongPtrW(list->Handle(), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
  EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(ShownRow(1), L"Русский");
  // CB_ERR is -1, the same value that ItemIndex reports for no selection.
  EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, TheKeysSelectAndRunTheHandlerTheProgramsSelectionDoesNot) {
  list->SetItemIndex(1);
  EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(picked.empty());
  // Starting at row 1, the two presses go to 2 and 3 and each runs the handler. The program's own
  // selection of row 1 is not in the log.
  PressKey(app, VK_DOWN);
  PressKey(app, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(picked, (std::vector<int>{2, 3}));
  PressKey(app, VK_HOME);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(picked, (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(GetFocus(), list->Handle()) << "the arrows are the list's own, not the dialog's";
}

TEST_F(ComboBoxTest, NewRowsKeepTheSelectedPlace) {
  list->SetItemIndex(2);
  // Same number of rows, another text in the first: index 2 stays valid and must be selected in
  // the window again.
  list->SetItems({"Same as Windows", "Русский", "English", "Deutsch"});
  EXPECT_EQ(ShownRow(0), L"Same as Windows");
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCURSEL, 0, 0), 2);
  // Only index 0 remains, so the selected 2 is out of range and becomes -1 instead of moving to
  // the nearest row.
  list->SetItems({"Same as Windows"});  // the selected place is gone
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_TRUE(picked.empty());
}

TEST_F(ComboBoxTest, TheDroppedListShowsEveryRowBelowTheField) {
  (void)SendMessageW(list->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  ASSERT_TRUE(Dropped());
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is filled in first.
  info.cbSize = sizeof(COMBOBOXINFO);
  ASSERT_TRUE(GetComboBoxInfo(list->Handle(), &info));
  RECT field, dropped, rows;
  GetWindowRect(list->Handle(), &field);
  GetWindowRect(info.hwndList, &dropped);
  // Client coordinates start at zero, so `rows.bottom` is the height available for rows; the other
  // two rectangles are in screen coordinates.
  GetClientRect(info.hwndList, &rows);
  const int row = static_cast<int>(SendMessageW(list->Handle(), CB_GETITEMHEIGHT, 0, 0));
  EXPECT_GE(rows.bottom, 4 * row);
  // The list may overlap the field's bottom edge by one pixel.
  EXPECT_GE(dropped.top, field.bottom - 1);
  // The height given in SetUp, times the scale, with 6 pixels to spare because the system chooses
  // the field's real height.
  EXPECT_LE(field.bottom - field.top, 19 * list->Scale() + 6) << "the field keeps about its place's height";
  (void)SendMessageW(list->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboBoxTest, EnterAndEscapeGoToADroppedListAndToTheDialogOtherwise) {
  list->SetItemIndex(0);
  (void)SendMessageW(list->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  PressKey(app, VK_ESCAPE);
  EXPECT_FALSE(Dropped());
  EXPECT_FALSE(closed) << "Escape folded the list only";
  (void)SendMessageW(list->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  // Moves from row 0 to row 1 in the dropped list; Enter then folds the list and keeps that row.
  PressKey(app, VK_DOWN);
  PressKey(app, VK_RETURN);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_FALSE(closed);
  PressKey(app, VK_ESCAPE);
  EXPECT_TRUE(closed) << "a folded list leaves Escape to the dialog";
}

TEST_F(ComboBoxTest, AScreenReaderHearsAComboBoxWithTheSelectedRow) {
  list->SetItemIndex(2);
  const TAccessibleDescription d = list->Describe();
  EXPECT_EQ(d.Role, ROLE_SYSTEM_COMBOBOX);
  EXPECT_EQ(d.Value, "English");
  EXPECT_TRUE(d.State & STATE_SYSTEM_FOCUSABLE);
  EXPECT_EQ(d.Name, "") << "its label names it";
}

}  // namespace
