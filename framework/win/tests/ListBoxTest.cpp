// The one-row list box: rows given before the window exists, no row selected at first, a click on the
// row runs the click handler with that row selected.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/ListBox.h"
#include "framework/win/Panel.h"

namespace {

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(50, 50, 200, 60);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 186, 45);
    list = new TListBox(form);
    list->SetParent(panel);
    list->SetBounds(5, 25, 140, 16);
    list->SetItemHeight(12);
    for (const char* name : {"Winamp v2.xx.zip", "Синий.zip", "Dark.zip"}) list->AddItem(name);
    list->OnClick = [this](TObject*) { clicked.push_back(list->Items()[list->ItemIndex()]); };
    form->Show();
  }
  void TearDown() override { delete form; }

  // A left click on the list's client area, as the mouse makes it.
  void ClickRow(int y) {
    (void)SendMessageW(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
    (void)SendMessageW(list->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, y));
  }

  TApplication app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TListBox* list = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(ListBoxTest, RowsArriveWithTheWindowAndNoneIsSelected) {
  EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(SendMessageW(list->Handle(), LB_GETITEMHEIGHT, 0, 0), 12);
  wchar_t text[64] = L"";
  (void)SendMessageW(list->Handle(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, L"Синий.zip");
  RECT client;
  GetClientRect(list->Handle(), &client);
  EXPECT_LT(client.bottom, 2 * 12);  // one row shows
}

TEST_F(ListBoxTest, ClickOnTheShownRowSelectsItAndRunsTheHandler) {
  ClickRow(5);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Winamp v2.xx.zip"}));
  (void)SendMessageW(list->Handle(), LB_SETTOPINDEX, 1, 0);  // scrolled one row down
  ClickRow(5);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Winamp v2.xx.zip", "Синий.zip"}));
}

TEST_F(ListBoxTest, SelectingFromCodeRunsNoHandler) {
  list->SetItemIndex(2);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCURSEL, 0, 0), 2);
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
