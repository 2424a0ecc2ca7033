// The keyboard in both windows: key messages posted to the window with the focus and handled
// through the program's message loop, as the keyboard sends them.
#include "MainWindowFixture.h"
#include "framework/base/Convert.h"

namespace {

// The keyboard's own repeat while a key stays down sets this bit.
constexpr LPARAM kRepeat = LPARAM{1} << 30;
// A key-up message: released, and down before.
constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001u);

class KeyboardTest : public MainWindowFixture {
 protected:
  // The window shown and active, as a double-click on the icon leaves it.
  void SetUp() override {
    MainWindowFixture::SetUp();
    form->RestoreMainForm();
    app.ProcessMessages();
  }
  void TearDown() override {
    SetShift(false);
    MainWindowFixture::TearDown();
  }

  static void Post(UINT msg, WPARAM key, LPARAM flags = 0) {
    (void)PostMessageW(GetFocus(), msg, key, flags);
  }
  // A key pressed and released; the message loop handles both.
  void Press(WPARAM key) {
    Post(WM_KEYDOWN, key);
    if (key == VK_SPACE) Post(WM_CHAR, L' ');
    Post(WM_KEYUP, key, kReleased);
    app.ProcessMessages();
  }
  void Presses(const std::vector<WPARAM>& keys) {
    for (WPARAM key : keys) Press(key);
  }
  // The state the thread's keyboard reports for Shift, as while it is held.
  static void SetShift(bool down) {
    BYTE keys[256];
    (void)GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    (void)SetKeyboardState(keys);
  }
  std::string Set() { return form->Hours->Caption() + ":" + form->Minutes->Caption(); }
  std::string Focused() {
    for (TComponent* c : SettingsWindow()->Components())
      if (auto* control = dynamic_cast<TWinControl*>(c);
          control && control->HandleAllocated() && control->Handle() == GetFocus())
        return c->Name;
    return GetFocus() == SettingsWindow()->Handle() ? "Form2"
           : GetFocus() == form->Handle()           ? "Form1"
                                                    : "elsewhere";
  }
};

TEST_F(KeyboardTest, TheActivatedWindowHasTheFocus) {
  EXPECT_EQ(GetFocus(), form->Handle());
  Click(kMinutes.x, kMinutes.y);  // a click on the skin leaves the keys with the window
  EXPECT_EQ(GetFocus(), form->Handle());
}

TEST_F(KeyboardTest, ArrowsStepAndSelectAsTheButtonsDo) {
  struct Case {
    const char* name;
    std::vector<WPARAM> keys;
    std::string expected;
    bool hoursSelected;
  } cases[] = {
      {"Up steps the minutes", {VK_UP}, "00:01", false},
      {"Down wraps the minutes", {VK_DOWN}, "00:59", false},
      {"Left selects the hours, Down wraps them", {VK_LEFT, VK_DOWN}, "99:00", true},
      {"hours wrap up", {VK_LEFT, VK_DOWN, VK_UP}, "00:00", true},
      {"Right goes back to the minutes", {VK_LEFT, VK_UP, VK_UP, VK_RIGHT, VK_UP}, "02:01", false},
      {"10 down gives 09",
       {VK_LEFT, VK_DOWN, VK_RIGHT, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP,
        VK_DOWN},
       "99:09",
       false},
      {"other keys do nothing", {'A', VK_F1, VK_TAB, VK_HOME}, "00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Destroy();
    Build();
    form->RestoreMainForm();
    app.ProcessMessages();
    Presses(c.keys);
    EXPECT_EQ(Set(), c.expected);
    EXPECT_EQ(program->View().Field == TTimeField::Hours, c.hoursSelected);
    EXPECT_EQ(form->Hours->Visible(), c.hoursSelected);
    EXPECT_EQ(form->HoursShadow->Caption(), form->Hours->Caption());
    ExpectSetTimeShown();
    EXPECT_FALSE(form->AnimTimer->Running());
  }
}

// Timer ticks come no faster than the interval but may come later on a busy machine: the counts are
// bounded by the time actually held, not fixed.
TEST_F(KeyboardTest, AHeldArrowRepeatsAsAHeldButtonDoes) {
  Post(WM_KEYDOWN, VK_UP);
  app.ProcessMessages();
  EXPECT_EQ(form->Minutes->Caption(), "01");  // at once
  EXPECT_TRUE(form->AnimTimer->Running());
  EXPECT_EQ(form->AnimTimer->Interval(), 200u);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 1050) {
    Post(WM_KEYDOWN, VK_UP, kRepeat | 1);  // the keyboard's own repeat, every 30 ms
    Pump(30);
  }
  const int held = static_cast<int>(GetTickCount() - start);
  const int steps = StrToInt(form->Minutes->Caption());
  EXPECT_GE(steps, 2);
  EXPECT_LE(steps, 1 + held / 200);
  Post(WM_KEYUP, VK_UP, kReleased);
  app.ProcessMessages();
  EXPECT_EQ(StrToInt(form->Minutes->Caption()), steps);  // no step on release
  EXPECT_FALSE(form->AnimTimer->Running());
  EXPECT_EQ(form->AnimTimer->Interval(), 1u);
  Pump(450);
  EXPECT_EQ(StrToInt(form->Minutes->Caption()), steps);
}

// The release then comes to another window: the repeat must not run on.
TEST_F(KeyboardTest, AHeldArrowStopsWhenTheWindowLosesTheFocus) {
  Post(WM_KEYDOWN, VK_DOWN);
  app.ProcessMessages();
  trayMenu->SettingsItemClick(nullptr);  // the settings window comes to the front
  app.ProcessMessages();
  EXPECT_NE(GetFocus(), form->Handle());
  EXPECT_FALSE(form->AnimTimer->Running());
  const std::string set = Set();
  Pump(450);
  EXPECT_EQ(Set(), set);
}

TEST_F(KeyboardTest, EnterAndSpaceWorkTheSwitch) {
  Presses({VK_UP, VK_LEFT});
  EXPECT_TRUE(form->Hours->Visible());
  Press(VK_RETURN);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_FALSE(form->Hours->Visible());  // as after a click of the switch
  program->Tick();
  EXPECT_EQ(form->HMS->Caption(), "00:01:00");
  Press(VK_SPACE);
  EXPECT_FALSE(form->Switch->Down());
  Post(WM_KEYDOWN, VK_RETURN);
  Post(WM_KEYDOWN, VK_RETURN, kRepeat | 1);  // a held Enter works the switch once
  app.ProcessMessages();
  EXPECT_TRUE(form->Switch->Down());
}

TEST_F(KeyboardTest, EscapeHidesTheWindowAsTheMinimizeButtonDoes) {
  Press(VK_ESCAPE);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->Shown());
  EXPECT_TRUE(trayMenu->RestoreItem->Enabled);
}

// After the tray menu the hidden window can still be the active one.
TEST_F(KeyboardTest, AHiddenWindowTakesNoKeys) {
  form->HideMainForm();
  (void)SetForegroundWindow(form->Handle());
  (void)SetFocus(form->Handle());
  for (WPARAM key : {VK_UP, VK_LEFT, VK_RETURN, VK_SPACE}) {
    (void)PostMessageW(form->Handle(), WM_KEYDOWN, key, 0);
    (void)PostMessageW(form->Handle(), WM_KEYUP, key, kReleased);
  }
  app.ProcessMessages();
  EXPECT_EQ(Set(), "00:00");
  EXPECT_FALSE(form->Switch->Down());
}

// ---- The settings window ----

class SettingsKeyboardTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    trayMenu->SettingsItemClick(nullptr);
    app.ProcessMessages();
  }
};

// The tabs are reached with Tab and unfold with Space or Enter, handing the focus to their group;
// the arrows move between the controls of a group, and the slider and the language list keep them for
// themselves. (A row picked in the skin list would load that skin, and one in the language list would
// change the language, so the lists' own arrows are not pressed here.)
TEST_F(SettingsKeyboardTest, TabArrowsAndTheTabsOfTheGroups) {
  EXPECT_EQ(GetFocus(), SettingsWindow()->Handle());
  struct Step {
    const char* key;
    WPARAM vk;
    bool shift;
    std::string focused;
  } steps[] = {
      {"Tab", VK_TAB, false, "AlphaTab"},
      {"Tab", VK_TAB, false, "SkinTab"},
      {"Tab", VK_TAB, false, "PowerOffTab"},
      {"Tab", VK_TAB, false, "HotkeysTab"},
      {"Tab", VK_TAB, false, "OtherTab"},
      {"Tab", VK_TAB, false, "PresetsTab"},
      {"Tab", VK_TAB, false, "NotifyTab"},
      {"Tab round", VK_TAB, false, "AlphaTab"},
      {"Shift+Tab round", VK_TAB, true, "NotifyTab"},
      {"Shift+Tab", VK_TAB, true, "PresetsTab"},
      {"Shift+Tab", VK_TAB, true, "OtherTab"},
      {"Shift+Tab", VK_TAB, true, "HotkeysTab"},
      {"Space unfolds", VK_SPACE, false, "HotkeyShowField"},
      {"Tab", VK_TAB, false, "HotkeyStartStopField"},
      {"Tab", VK_TAB, false, "HotkeyPauseField"},
      {"Tab", VK_TAB, false, "HotkeyAddFiveField"},
      {"Tab", VK_TAB, false, "HotkeyPresetField"},
      {"Tab", VK_TAB, false, "OtherTab"},
      {"Space unfolds", VK_SPACE, false, "AutorunBox"},
      {"Down", VK_DOWN, false, "TimerModeBox"},
      {"Down", VK_DOWN, false, "LanguageList"},
      {"Shift+Tab", VK_TAB, true, "TimerModeBox"},
      {"Up", VK_UP, false, "AutorunBox"},
      {"Up round", VK_UP, false, "LanguageList"},
      {"Shift+Tab", VK_TAB, true, "TimerModeBox"},
      {"Shift+Tab", VK_TAB, true, "AutorunBox"},
      {"Shift+Tab", VK_TAB, true, "HotkeysTab"},
      {"Shift+Tab", VK_TAB, true, "PowerOffTab"},
      {"Enter unfolds", VK_RETURN, false, "PowerOffBox"},
      {"Right", VK_RIGHT, false, "LightShutdownBox"},
      {"Tab to the checked choice", VK_TAB, false, "PowerOffChoice"},
      {"Down chooses", VK_DOWN, false, "RestartChoice"},
      {"Up chooses", VK_UP, false, "PowerOffChoice"},
      {"Tab", VK_TAB, false, "ProgramEdit"},
      {"Left stays in the field", VK_LEFT, false, "ProgramEdit"},
      {"Tab", VK_TAB, false, "ProgramBrowseButton"},
      {"Tab", VK_TAB, false, "ArgumentsEdit"},
      {"Tab", VK_TAB, false, "WarningEdit"},
      {"End stays in the field", VK_END, false, "WarningEdit"},
      {"Tab", VK_TAB, false, "HotkeysTab"},
      {"Shift+Tab", VK_TAB, true, "WarningEdit"},
      {"Shift+Tab", VK_TAB, true, "ArgumentsEdit"},
      {"Shift+Tab", VK_TAB, true, "ProgramBrowseButton"},
      {"Shift+Tab", VK_TAB, true, "ProgramEdit"},
      {"Shift+Tab", VK_TAB, true, "PowerOffChoice"},
      {"Shift+Tab", VK_TAB, true, "LightShutdownBox"},
      {"Shift+Tab", VK_TAB, true, "PowerOffBox"},
      {"Shift+Tab", VK_TAB, true, "SkinTab"},
      {"Space unfolds", VK_SPACE, false, "ReadSkinIniBox"},
      {"Down", VK_DOWN, false, "SkinList"},
      {"Shift+Tab", VK_TAB, true, "ReadSkinIniBox"},
      {"Shift+Tab", VK_TAB, true, "AlphaTab"},
      {"Space unfolds", VK_SPACE, false, "OpacitySlider"},
      {"Right on the slider", VK_RIGHT, false, "OpacitySlider"},
      {"Tab", VK_TAB, false, "AlphaBlendBox"},
      {"Down round", VK_DOWN, false, "OpacitySlider"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.key) + " to " + s.focused);
    SetShift(s.shift);
    Press(s.vk);
    SetShift(false);
    EXPECT_EQ(Focused(), s.focused);
  }
  EXPECT_TRUE(IsWindowVisible(SettingsWindow()->AlphaOptions->Handle()));
  EXPECT_FALSE(IsWindowVisible(SettingsWindow()->AlphaTab->Handle()));
  EXPECT_EQ(SettingsWindow()->OpacitySlider->Value(), 201);  // one up from the window's target, 200
  EXPECT_EQ(form->FadeTarget(), 201);                        // and its change handler ran
  EXPECT_TRUE(SettingsWindow()->PowerOffChoice->Checked());  // the arrows went there and back
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "EndAction", ""), "off");
}

// A preset made without the mouse: the group unfolded by its tab, the fields reached with Tab, the
// characters typed, the add button pressed with Enter; the arrows choose the list's rows.
TEST_F(SettingsKeyboardTest, APresetIsAddedAndChosenByKeyboard) {
  Presses({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_SPACE});
  ASSERT_EQ(Focused(), "PresetList");
  const auto type = [this](const wchar_t* text) {
    for (const wchar_t* c = text; *c; ++c) Post(WM_CHAR, *c);
    app.ProcessMessages();
  };
  for (const auto& [name, words] : {std::pair{L"Tea", L"4m"}, std::pair{L"Nap", L"20m"}}) {
    for (int i = 0; i < 20 && Focused() != "PresetNameEdit"; ++i) Press(VK_TAB);
    type(name);
    Press(VK_TAB);
    ASSERT_EQ(Focused(), "PresetWordsEdit");
    type(words);
    Press(VK_TAB);
    ASSERT_EQ(Focused(), "PresetAddButton");
    Press(VK_RETURN);
  }
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::Presets),
            (TSectionLines{{"Tea", "4m"}, {"Nap", "20m"}}));
  for (int i = 0; i < 20 && Focused() != "PresetList"; ++i) Press(VK_TAB);
  Press(VK_UP);
  EXPECT_EQ(SettingsWindow()->PresetList->ItemIndex(), 0);
  EXPECT_EQ(SettingsWindow()->PresetWordsEdit->Text(), "4m");
}

TEST_F(SettingsKeyboardTest, SpaceTicksACheckBoxAndItsHandlerRuns) {
  Presses({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_SPACE, VK_DOWN});
  ASSERT_EQ(Focused(), "TimerModeBox");
  ASSERT_TRUE(SettingsWindow()->TimerModeBox->Checked());  // timer mode, from the first activation
  Press(VK_SPACE);
  EXPECT_FALSE(SettingsWindow()->TimerModeBox->Checked());
  EXPECT_FALSE(Countdown());
  EXPECT_FALSE(form->TimerModeSwitch->Down());
  EXPECT_FALSE(form->SettingsFile.ReadBool("Misc", "AsTimer", true));
  Press(VK_SPACE);
  EXPECT_TRUE(SettingsWindow()->TimerModeBox->Checked());
  EXPECT_TRUE(Countdown());
}

TEST_F(SettingsKeyboardTest, TheFocusComesBackToItsControlAndEscapeCloses) {
  Presses({VK_TAB, VK_TAB, VK_TAB, VK_RETURN, VK_DOWN});
  ASSERT_EQ(Focused(), "LightShutdownBox");
  (void)SetForegroundWindow(form->Handle());  // another window activated, then this one again
  app.ProcessMessages();
  EXPECT_EQ(GetFocus(), form->Handle());
  (void)SetForegroundWindow(SettingsWindow()->Handle());
  app.ProcessMessages();
  EXPECT_EQ(Focused(), "LightShutdownBox");
  SettingsWindow()->OpacitySlider->SetValue(99);
  Press(VK_ESCAPE);  // closed as by its close box: hidden, the slider's value written
  EXPECT_FALSE(IsWindowVisible(SettingsWindow()->Handle()));
  EXPECT_EQ(form->SettingsFile.ReadInteger("Form", "AlphaBlendValue", 0), 99);
}

// The language list is a drop-down list: its arrows choose (the language changing at once), folded or
// dropped (F4), and Escape and Enter fold it again without closing the window.
TEST_F(SettingsKeyboardTest, TheLanguageListChoosesWithItsArrowsAndFoldsWithEscape) {
  Presses({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_SPACE, VK_TAB, VK_TAB});
  ASSERT_EQ(Focused(), "LanguageList");
  const std::string russianCaption = SettingsWindow()->Caption();
  Presses({VK_DOWN, VK_DOWN});
  EXPECT_EQ(SettingsWindow()->LanguageList->Items()[SettingsWindow()->LanguageList->ItemIndex()], "English");
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "Language", "absent"), "en");
  EXPECT_NE(SettingsWindow()->Caption(), russianCaption);
  Press(VK_F4);
  HWND list = SettingsWindow()->LanguageList->Handle();
  ASSERT_TRUE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
  Press(VK_ESCAPE);
  EXPECT_FALSE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_TRUE(IsWindowVisible(SettingsWindow()->Handle()));
  EXPECT_EQ(Focused(), "LanguageList");
  // A row chosen in the dropped list is spoken at once; Enter folds the list and leaves the window open.
  Presses({VK_F4, VK_UP});
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "Language", "absent"), "ru");
  EXPECT_EQ(SettingsWindow()->Caption(), russianCaption);
  Press(VK_RETURN);
  EXPECT_FALSE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SettingsWindow()->LanguageList->ItemIndex(), 1);
  EXPECT_TRUE(IsWindowVisible(SettingsWindow()->Handle()));
  Press(VK_UP);
  EXPECT_EQ(SettingsWindow()->LanguageList->ItemIndex(), 0);
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "Language", "absent"), "");
  EXPECT_EQ(SettingsWindow()->Caption(), russianCaption);
}

}  // namespace
