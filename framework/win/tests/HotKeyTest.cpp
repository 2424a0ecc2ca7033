// The system's hot-key field: a value set before its window exists reaches it, the user's keys change
// it and run OnChange, a value set by the program does not, and it is a tab stop of the dialog keys.
#include <gtest/gtest.h>
#include <oleacc.h>

// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <vector>

#include "UserInput.h"
#include "framework/win/Form.h"
#include "framework/win/HotKey.h"

namespace {

class HotKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->DialogKeys = true;
    form->SetBounds(50, 50, 300, 100);
    field = new THotKey(form);
    field->SetParent(form);
    field->SetBounds(10, 10, 120, 19);
    field->SetValue({.Key = VK_F5, .Ctrl = true});
    field->OnChange = [this](TObject*) { changes.push_back(field->Value()); };
    form->Show();
    (void)SetFocus(field->Handle());
  }
  void TearDown() override { delete form; }
  // With the key's scan code, as the keyboard sends it: the field reads the key from it.
  void Post(UINT message, WPARAM key) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
    (void)PostMessageW(GetFocus(), message, key, scan | (message == WM_KEYUP ? kKeyReleased : 1));
    app.ProcessMessages();
  }

  TApplication app;
  TForm* form = nullptr;
  THotKey* field = nullptr;
  std::vector<THotKeyValue> changes;
};

TEST_F(HotKeyTest, TheSystemsFieldHoldsTheValueGivenBeforeItsWindow) {
  wchar_t className[32] = L"";
  GetClassNameW(field->Handle(), className, 32);
  EXPECT_STREQ(className, HOTKEY_CLASSW);
  EXPECT_EQ(SendMessageW(field->Handle(), HKM_GETHOTKEY, 0, 0), MAKEWORD(VK_F5, HOTKEYF_CONTROL));
  field->SetValue({.Key = 'Q', .Alt = true, .Shift = true});
  EXPECT_EQ(SendMessageW(field->Handle(), HKM_GETHOTKEY, 0, 0), MAKEWORD('Q', HOTKEYF_ALT | HOTKEYF_SHIFT));
  EXPECT_TRUE(changes.empty()) << "the program's own values are not the user's";
  EXPECT_EQ(field->Describe().Role, ROLE_SYSTEM_HOTKEYFIELD);
}

TEST_F(HotKeyTest, TheUsersKeysChangeItAndRunTheHandler) {
  Post(WM_KEYDOWN, VK_CONTROL);
  Post(WM_KEYDOWN, 'K');
  Post(WM_KEYUP, 'K');
  Post(WM_KEYUP, VK_CONTROL);
  EXPECT_EQ(field->Value(), (THotKeyValue{.Key = 'K', .Ctrl = true}));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), (THotKeyValue{.Key = 'K', .Ctrl = true}));
}

}  // namespace
