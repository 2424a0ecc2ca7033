// The settings window on its own, with a host of the test's that records what reaches it: each changed
// option reaches what it changes (and nothing else), and the window needs no main window to be built.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"
#include "framework/win/Application.h"
#include "framework/win/IniFile.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"

namespace {

// Stands in for the program on the other side of the settings window. Calls that act append a line
// of text to Calls in the order they arrive, while the queries answer from fixed values or from
// the fields a test sets beforehand, and leave no trace.
class TRecordingHost : public TSettingsHost {
 public:
  TIniFile File{kSettingsFileName};
  std::vector<std::string> Calls;
  bool Ready = true, Forced = false, Shown = true;

  TIniFile& Settings() override { return File; }
  void Execute(const TCommand& command) override {
    // Power-off and mode commands are told apart by their value; every other kind gets one common
    // text, so an unexpected command still breaks the comparison.
    if (command.Kind == TCommand::TKind::PowerOff)
      Calls.push_back(command.On ? "power-off on" : "power-off off");
    else if (command.Kind == TCommand::TKind::Mode)
      Calls.push_back(command.Mode == TTimerMode::Countdown ? "countdown" : "alarm clock");
    else
      Calls.push_back("another command");
  }
  bool SoundReady() const override { return Ready; }
  bool PowerOffForced() const override { return Forced; }
  void ReopenAlarmSound() override { Calls.push_back("reopen sound"); }
  void PlayAlarmSound() override { Calls.push_back("play sound"); }
  void TakeHotkeys() override { Calls.push_back("take hotkeys"); }
  bool HotkeyRefused(THotkeyAction) const override { return false; }
  void LoadSkin() override { Calls.push_back("load skin"); }
  // Stays 200 even after SetFadeTarget, so an alpha of 200 in the record can be traced to this
  // answer and 150 to the slider.
  int FadeTarget() const override { return 200; }
  void SetFadeTarget(int opacity) override { Calls.push_back("fade target " + std::to_string(opacity)); }
  bool WindowShown() const override { return Shown; }
  void SetAlphaBlend(bool on) override { Calls.push_back(on ? "blend on" : "blend off"); }
  void SetAlphaBlendValue(uint8_t alpha) override { Calls.push_back("alpha " + std::to_string(alpha)); }
  void ShowTexts() override { Calls.push_back("texts"); }
};

class SettingsHostTest : public ::testing::Test {
 protected:
  void SetUp() override { DeleteSettingsFile(); }
  // The window holds a reference to the host, so it goes here, while the members still live. After
  // the table test the pointer is already null and the delete does nothing.
  void TearDown() override {
    delete window;
    SetLanguageTables({}, {});
    DeleteSettingsFile();
  }
  // Looks in the Windows directory, where the system's ini functions put a file named without a
  // path. The result is ignored because there may be no file yet.
  static void DeleteSettingsFile() {
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    (void)DeleteFileW((std::wstring(windows) + L"\\" + Utf8ToWide(kSettingsFileName)).c_str());
  }
  void Build() {
    window = new TSettingsWindow(nullptr, host);
    (void)SendMessageW(window->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    // Must come last: whatever building and activating the window recorded is dropped, so a test
    // sees only what its own change caused.
    host.Calls.clear();
  }

  TApplication app;
  TRecordingHost host;
  TSettingsWindow* window = nullptr;
};

TEST_F(SettingsHostTest, EachChangedOptionReachesWhatItChanges) {
  struct TCase {
    const char* change;
    bool windowShown;
    std::function<void(TSettingsWindow&)> make;
    std::vector<std::string> reached;
  };
  // The countdown and the skin's description are on by default: the change there turns them off.
  const TCase cases[] = {
      {"power-off box", true, [](TSettingsWindow& w) { w.PowerOffBox->SetChecked(true); }, {"power-off on"}},
      {"mode box", true, [](TSettingsWindow& w) { w.TimerModeBox->SetChecked(false); }, {"alarm clock"}},
      {"skin description box",
       true,
       [](TSettingsWindow& w) { w.ReadSkinIniBox->SetChecked(false); },
       {"load skin"}},
      {"alpha blending, window shown",
       true,
       [](TSettingsWindow& w) { w.AlphaBlendBox->SetChecked(true); },
       {"blend on", "alpha 200"}},
      {"alpha blending, window hidden",
       false,
       [](TSettingsWindow& w) { w.AlphaBlendBox->SetChecked(true); },
       {"blend on", "alpha 0"}},
      {"opacity, blending off",
       true,
       [](TSettingsWindow& w) { w.OpacitySlider->SetValue(150); },
       {"fade target 150"}},
      {"opacity, blending on",
       true,
       [](TSettingsWindow& w) {
         // Blending comes on first and applies the host's 200; the slider then gives both a new
         // fade target and, as blending is on, an alpha of 150 at once.
         w.AlphaBlendBox->SetChecked(true);
         w.OpacitySlider->SetValue(150);
       },
       {"blend on", "alpha 200", "fade target 150", "alpha 150"}},
      {"sound test",
       true,
       [](TSettingsWindow& w) { w.SoundTestButtonClick(w.SoundTestButton); },
       {"reopen sound", "play sound"}},
      {"hotkey",
       true,
       [](TSettingsWindow& w) {
         THotKey* field = w.HotkeyLines.front().Field;
         field->SetValue({.Key = VK_F9, .Ctrl = true, .Alt = true});
         w.HotkeyFieldChange(field);
       },
       {"take hotkeys"}},
      {"language", true, [](TSettingsWindow& w) { w.SetLanguage("en"); }, {"texts"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.change);
    // Set before the change, since it decides the alpha: 200 for a shown window, 0 for a hidden
    // one.
    host.Shown = c.windowShown;
    Build();
    c.make(*window);
    // Compares the whole list, so an extra, missing or reordered call fails too.
    EXPECT_EQ(host.Calls, c.reached);
    delete window;
    // Keeps TearDown from deleting the same window twice. Removing the file as well lets the next
    // case start from the defaults.
    window = nullptr;
    DeleteSettingsFile();
  }
}

// With no sound to ring the power-off holds for this run: shown, fixed, and not given as the user's choice.
TEST_F(SettingsHostTest, TheForcedPowerOffIsShownWithoutACommand) {
  host.Ready = false;
  host.Forced = true;
  // Built directly and not through Build, which would clear the record: a command sent during
  // construction must show up below.
  window = new TSettingsWindow(nullptr, host);
  EXPECT_TRUE(window->PowerOffBox->Checked());
  EXPECT_FALSE(window->PowerOffBox->Enabled());
  EXPECT_TRUE(host.Calls.empty());
}

}  // namespace
