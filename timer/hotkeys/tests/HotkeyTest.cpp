// A hotkey as the settings file keeps it: read, written back, and nonsense read as none.
#include <gtest/gtest.h>

#include "timer/hotkeys/Hotkey.h"

namespace {

struct TCase {
  const char* Text;
  THotkey Expected;
  // What HotkeyText writes for it (the file's own spelling).
  const char* Written;
};

TEST(HotkeyTest, TheFileValueReadsAsTheCombinationAndIsWrittenInOneSpelling) {
  const TCase cases[] = {
      {"Ctrl+Alt+T", {kHotkeyCtrl | kHotkeyAlt, 'T'}, "Ctrl+Alt+T"},
      // Case, blanks around the parts and the modifiers' order do not matter.
      {" alt + ctrl +t ", {kHotkeyCtrl | kHotkeyAlt, 'T'}, "Ctrl+Alt+T"},
      {"SHIFT+WIN+5", {kHotkeyShift | kHotkeyWin, '5'}, "Shift+Win+5"},
      {"Ctrl+F1", {kHotkeyCtrl, 0x70}, "Ctrl+F1"},
      {"Ctrl+Shift+f24", {kHotkeyCtrl | kHotkeyShift, 0x87}, "Ctrl+Shift+F24"},
      {"Alt+pageup", {kHotkeyAlt, 0x21}, "Alt+PageUp"},
      {"Win+Space", {kHotkeyWin, 0x20}, "Win+Space"},
      {"Ctrl+NumPad7", {kHotkeyCtrl, 0x67}, "Ctrl+NumPad7"},
      // A key without a name of its own goes by its number.
      {"Ctrl+#186", {kHotkeyCtrl, 186}, "Ctrl+#186"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(HotkeyFromText(c.Text), c.Expected);
    EXPECT_EQ(HotkeyText(c.Expected), c.Written);
    EXPECT_EQ(HotkeyFromText(HotkeyText(c.Expected)), c.Expected);
  }
}

TEST(HotkeyTest, NonsenseAndKeysThatEveryProgramTypesReadAsNone) {
  for (const char* text : {"",
                           " ",
                           "T",
                           "F5",
                           "Shift+T",
                           "Shift+F5",
                           "Ctrl",
                           "Ctrl+",
                           "+T",
                           "Ctrl++T",
                           "Ctrl+Ctrl+T",
                           "Hyper+T",
                           "Ctrl+TT",
                           "Ctrl+F0",
                           "Ctrl+F25",
                           "Ctrl+#0",
                           "Ctrl+#256",
                           "Ctrl+#16",
                           "Ctrl+#x",
                           "Ctrl+Alt+Ö",
                           "Ctrl+Alt+T+U",
                           "Strg+Alt+T",
                           "\xff\xfe+\x01"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(HotkeyFromText(text).Set());
  }
  // The field's own answers that are no combination are written as none.
  EXPECT_EQ(HotkeyText({}), "");
  EXPECT_EQ(HotkeyText({0, 'T'}), "");
  EXPECT_EQ(HotkeyText({kHotkeyShift, 'T'}), "");
  EXPECT_EQ(HotkeyText({kHotkeyCtrl, 0x11}), "");  // Ctrl itself as the key
  EXPECT_EQ(HotkeyText({kHotkeyCtrl | 16, 'T'}), "");
}

}  // namespace
