// The global hotkeys in process: the combinations of the settings file taken from the system at the
// start, again at an unlock, and let go at the close, each one running its action, and the settings window's
// group that shows them, writes a change at once and says beside a field that another program holds its
// combination (never a box at the start); a value of nonsense is none and stays in the file.
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>

#include "MainWindowFixture.h"
#include "framework/texts/Texts.h"
#include "timer/hotkeys/win/GlobalHotkeys.h"
#include "timer/settings/HotkeySettings.h"
#include "timer/settings/PresetSettings.h"

namespace {

// Another program's hold on a combination, as the test's own thread's hotkey.
class HeldCombination {
 public:
  HeldCombination(UINT modifiers, UINT key) : held_(RegisterHotKey(nullptr, kId, modifiers, key) != FALSE) {}
  ~HeldCombination() { Release(); }
  bool Held() const { return held_; }
  void Release() {
    if (held_) (void)UnregisterHotKey(nullptr, kId);
    held_ = false;
  }

 private:
  static constexpr int kId = 0x7001;
  bool held_;
};

class HotkeysTest : public MainWindowFixture {
 protected:
  // The timer started again with these lines in its settings file.
  void RestartWith(const std::vector<std::pair<const char*, const char*>>& lines) {
    Destroy();
    TIniFile file(kSettingsFileName);
    for (const auto& [key, value] : lines) file.WriteString("Misc", key, value);
    Build();
  }
  void PressHotkey(int id) {
    (void)SendMessageW(form->Handle(), WM_HOTKEY, static_cast<WPARAM>(id), 0);
    app.ProcessMessages();
  }
  void OpenGroup() {
    trayMenu->SettingsItemClick(nullptr);
    SettingsWindow()->FoldOutClick(SettingsWindow()->HotkeysTab);
  }
  // The user's keys in the field, as the system's field reports them to its parent.
  void PressInField(THotKey* field, BYTE key, BYTE flags) {
    (void)SendMessageW(field->Handle(), HKM_SETHOTKEY, MAKEWORD(key, flags), 0);
    (void)SendMessageW(GetParent(field->Handle()), WM_COMMAND,
                       MAKEWPARAM(GetDlgCtrlID(field->Handle()), EN_CHANGE),
                       reinterpret_cast<LPARAM>(field->Handle()));
  }
  const TSettingsWindow::THotkeyLine& Line(THotkeyAction action) {
    return *std::ranges::find(SettingsWindow()->HotkeyLines, action, &TSettingsWindow::THotkeyLine::Action);
  }
  std::string FileValue(const char* key) {
    return TIniFile(kSettingsFileName).ReadString("Misc", key, "absent");
  }
};

TEST_F(HotkeysTest, TheFilesCombinationsAreTakenAtTheStartAndLetGoAtTheClose) {
  RestartWith({{"HotkeyStartStop", "Ctrl+Alt+F9"}, {"HotkeyShow", "Ctrl+Shift+F10"}});
  EXPECT_FALSE(HeldCombination(MOD_CONTROL | MOD_ALT, VK_F9).Held()) << "the timer does not hold it";
  EXPECT_FALSE(HeldCombination(MOD_CONTROL | MOD_SHIFT, VK_F10).Held());
  EXPECT_TRUE(HeldCombination(MOD_CONTROL | MOD_ALT, VK_F11).Held()) << "one the file does not name";
  // Dropped meanwhile (another session had it): taken again at the unlock.
  ASSERT_TRUE(UnregisterHotKey(form->Handle(), 2));
  (void)SendMessageW(form->Handle(), WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
  EXPECT_FALSE(HeldCombination(MOD_CONTROL | MOD_ALT, VK_F9).Held()) << "not taken again at the unlock";
  Destroy();
  EXPECT_TRUE(HeldCombination(MOD_CONTROL | MOD_ALT, VK_F9).Held()) << "still held after the close";
  Build();
}

TEST_F(HotkeysTest, EachHotkeyRunsItsActionThroughTheWindowsOwnPaths) {
  WritePresets(form->SettingsFile, {{"Broken", "junk"}, {"Tea", "4m"}});
  // Start and stop: the switch, as a click puts it down and up.
  program->Timer().SetTime(0, 3, g_fakeMonotonic);
  PressHotkey(2);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_TRUE(program->Timer().Running());
  // Pause and resume; five minutes more on the running count.
  PressHotkey(3);
  EXPECT_TRUE(program->Timer().Paused());
  PressHotkey(3);
  EXPECT_FALSE(program->Timer().Paused());
  const int64_t endBefore = program->Timer().End().value_or(0);
  PressHotkey(4);
  EXPECT_EQ(program->Timer().End().value_or(0) - endBefore, 5 * 60 * 1000);
  PressHotkey(2);
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_FALSE(program->Timer().Running());
  // Show and hide, as the tray menu's items.
  ASSERT_FALSE(form->Shown());
  PressHotkey(1);
  EXPECT_TRUE(form->Shown());
  PressHotkey(1);
  EXPECT_FALSE(form->Shown());
  // The first preset the tray menu offers: the broken one is passed over.
  PressHotkey(5);
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_EQ(program->Timer().Minutes(), 4);
  // An id that is none of ours does nothing.
  PressHotkey(9);
  EXPECT_TRUE(program->Timer().Running());
}

// The part on a window of its own: a press gives its command with the switch as it stands at the
// press, and nothing reaches the part once it is gone.
TEST_F(HotkeysTest, APressGivesItsCommandWithTheSwitchAsItStandsAndNothingOnceThePartIsGone) {
  TForm window(nullptr);
  bool running = false;
  std::vector<TCommand> commands;
  auto press = [&](WPARAM id) { (void)SendMessageW(window.Handle(), WM_HOTKEY, id, 0); };
  {
    TGlobalHotkeys hotkeys(
        window, form->SettingsFile, [&] { return running; },
        [&](const TCommand& command) { commands.push_back(command); });
    press(2);
    running = true;
    press(2);
    press(1);
    press(0);
    press(6);
  }
  press(2);
  EXPECT_EQ(commands,
            (std::vector<TCommand>{Command::Switch(true), Command::Switch(false), Command::ToggleWindow()}));
}

TEST_F(HotkeysTest, ACombinationAnotherProgramHoldsIsSaidBesideItsFieldAndTakenOnceFree) {
  HeldCombination other(MOD_CONTROL | MOD_ALT, 'Q');
  ASSERT_TRUE(other.Held());
  // A start with it in the file shows no box (a modal box would stop the test here).
  RestartWith({{"HotkeyPause", "Ctrl+Alt+Q"}, {"HotkeyShow", "Ctrl+Alt+F8"}});
  EXPECT_TRUE(program->Hotkeys().HotkeyRefused(THotkeyAction::PauseResume));
  EXPECT_FALSE(program->Hotkeys().HotkeyRefused(THotkeyAction::ShowHide));
  OpenGroup();
  EXPECT_EQ(Line(THotkeyAction::PauseResume).State->Caption(), Text("settings.hotkeys.taken"));
  EXPECT_EQ(Line(THotkeyAction::ShowHide).State->Caption(), "");
  EXPECT_EQ(Line(THotkeyAction::PauseResume).Field->Value(),
            (THotKeyValue{.Key = 'Q', .Ctrl = true, .Alt = true}));
  // A screen reader hears the field by its label, its combination and what is said beside it.
  const TAccessibleDescription d = Line(THotkeyAction::PauseResume).Field->Describe();
  EXPECT_EQ(d.Name, Line(THotkeyAction::PauseResume).Label->Caption());
  EXPECT_EQ(d.Role, ROLE_SYSTEM_HOTKEYFIELD);
  EXPECT_EQ(d.Value, "Ctrl+Alt+Q");
  EXPECT_EQ(d.Description, Text("settings.hotkeys.taken"));
  // Let go by the other program: pressing the keys again takes it, and the words go.
  other.Release();
  PressInField(Line(THotkeyAction::PauseResume).Field, 'W', HOTKEYF_CONTROL | HOTKEYF_ALT);
  EXPECT_EQ(FileValue("HotkeyPause"), "Ctrl+Alt+W");
  EXPECT_FALSE(program->Hotkeys().HotkeyRefused(THotkeyAction::PauseResume));
  EXPECT_EQ(Line(THotkeyAction::PauseResume).State->Caption(), "");
  EXPECT_FALSE(HeldCombination(MOD_CONTROL | MOD_ALT, 'W').Held());
  EXPECT_TRUE(HeldCombination(MOD_CONTROL | MOD_ALT, 'Q').Held()) << "the old combination is let go";
  // A key without Ctrl or Alt clears the field and the setting.
  PressInField(Line(THotkeyAction::PauseResume).Field, 'W', HOTKEYF_SHIFT);
  EXPECT_EQ(FileValue("HotkeyPause"), "");
  EXPECT_EQ(Line(THotkeyAction::PauseResume).Field->Value(), THotKeyValue{});
  EXPECT_TRUE(HeldCombination(MOD_CONTROL | MOD_ALT, 'W').Held());
}

TEST_F(HotkeysTest, NonsenseInTheFileIsNoneAndStaysUntilTheUserSetsThatHotkey) {
  RestartWith({{"HotkeyShow", "Ctrl+Banana"}, {"HotkeyStartStop", "T"}, {"HotkeyAddFive", "Win+Alt+F7"}});
  OpenGroup();
  EXPECT_EQ(Line(THotkeyAction::ShowHide).Field->Value(), THotKeyValue{});
  EXPECT_EQ(Line(THotkeyAction::StartStop).Field->Value(), THotKeyValue{});
  // The field knows no Windows key: the combination is said beside it instead.
  EXPECT_EQ(Line(THotkeyAction::AddFiveMinutes).State->Caption(), "Alt+Win+F7");
  EXPECT_EQ(FileValue("HotkeyShow"), "Ctrl+Banana");
  EXPECT_EQ(FileValue("HotkeyStartStop"), "T");
  EXPECT_TRUE(HeldCombination(0, 'T').Held()) << "a plain key is never taken";
}

}  // namespace
