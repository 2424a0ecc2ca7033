// The language chosen in the settings window's list, as the keyboard chooses it: every window speaks it
// at once (the settings window, the tray menu, the warning window and what a screen reader hears), the
// setting holds its code, and the list's first row leaves the setting empty for Windows to decide.
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "framework/texts/Texts.h"
#include "timer/core/EndAction.h"
#include "timer/warning/WarningWindow.h"

namespace {

class LanguageTest : public MainWindowFixture {
 protected:
  // The settings window shown and active, the tray menu as its opening leaves it, and the warning before
  // an action made and shown.
  void SetUp() override {
    MainWindowFixture::SetUp();
    settings = SettingsWindow();
    trayMenu->SettingsItemClick(nullptr);
    app.ProcessMessages();
    trayMenu->UpdateCountItems();
    program->Warning().Show(TWarning{.Action = TEndAction::Lock, .SecondsLeft = 30});
    (void)SetForegroundWindow(settings->Handle());
    app.ProcessMessages();
  }

  // Picks the row that shows the name as the keyboard does: the list focused, Home, then Down to it.
  void Choose(const std::string& name) {
    const std::vector<std::string> rows = settings->LanguageList->Items();
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin());
    ASSERT_LT(row, static_cast<int>(rows.size())) << name;
    (void)SetFocus(settings->LanguageList->Handle());
    std::vector<WPARAM> keys = {VK_HOME};
    keys.insert(keys.end(), static_cast<size_t>(row), VK_DOWN);
    for (WPARAM key : keys) {
      (void)PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
      (void)PostMessageW(GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
      app.ProcessMessages();
    }
    ASSERT_EQ(settings->LanguageList->ItemIndex(), row);
  }
  void Activate() { (void)SendMessageW(settings->Handle(), WM_ACTIVATE, WA_ACTIVE, 0); }
  // The text of the settings window's tooltip over a control's window ("" for none).
  std::string Tooltip(TWinControl* control) {
    TTHITTESTINFOW hit{};
    hit.hwnd = control->Handle();
    hit.pt = {control->Width() / 2, control->Height() / 2};
    hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(settings->Hints().Handle(), TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return "";
    wchar_t text[256] = L"";
    hit.ti.lpszText = text;
    (void)SendMessageW(settings->Hints().Handle(), TTM_GETTEXTW, std::size(text),
                       reinterpret_cast<LPARAM>(&hit.ti));
    return WideToUtf8(text);
  }
  std::string LanguageSetting() {
    return TIniFile(kSettingsFileName).ReadString("Misc", "Language", "absent");
  }

  // What a window shows or says, and the key of the text it should be.
  struct Shown {
    const char* what;
    std::function<std::string()> text;
    std::string key;
    std::vector<std::string> values = {};
  };
  std::vector<Shown> EveryWindowsTexts() {
    TWarningWindow* warning = program->Warning().Window();
    const std::string shortPostpone = std::to_string(kShortPostponeMinutes);
    const std::string snooze = std::to_string(ReadSetting(form->SettingsFile, Setting::SnoozeMinutes));
    return {
        {"settings window's title", [this] { return settings->Caption(); }, "settings.caption"},
        {"autorun box", [this] { return settings->AutorunBox->Caption(); }, "settings.other.autorun"},
        {"power-off box", [this] { return settings->PowerOffBox->Caption(); }, "settings.powerOff.box"},
        {"opacity label", [this] { return settings->OpacityLabel->Caption(); }, "settings.alpha.opacity"},
        {"language label", [this] { return settings->LanguageLabel->Caption(); }, "settings.other.language"},
        {"language list's first row", [this] { return settings->LanguageList->Items()[0]; },
         "settings.other.languageAsWindows"},
        {"skin tab's hint", [this] { return settings->SkinTab->Hint; }, "settings.skin.hint"},
        {"skin tab's tooltip", [this] { return Tooltip(settings->SkinTab); }, "settings.skin.hint"},
        {"other group, read", [this] { return settings->OtherTab->Describe().Name; }, "settings.other.name"},
        {"fold arrow, read", [this] { return settings->OtherOptionsArrow->Describe().Name; },
         "settings.reader.fold"},
        {"tray: settings", [this] { return trayMenu->SettingsItem->Caption; }, "menu.settings"},
        {"tray: restore", [this] { return trayMenu->RestoreItem->Caption; }, "menu.restore"},
        {"tray: exit", [this] { return trayMenu->ExitItem->Caption; }, "menu.exit"},
        {"tray: pause", [this] { return trayMenu->PauseItem->Caption; }, "count.pause"},
        {"tray: snooze", [this] { return trayMenu->SnoozeItem->Caption; }, "menu.snoozeFor", {snooze}},
        {"main window's up button, read", [this] { return form->Up->Describe().Name; }, "main.reader.more"},
        {"warning's title", [warning] { return warning->Caption(); }, "program.name"},
        {"warning: cancel", [warning] { return warning->CancelButton->Caption(); }, "warning.cancel"},
        {"warning: now", [warning] { return warning->NowButton->Caption(); }, "warning.now"},
        {"warning: postpone",
         [warning] { return warning->PostponeShortButton->Caption(); },
         "warning.postpone",
         {shortPostpone}},
    };
  }
  static std::string TextOf(const Shown& shown) {
    return shown.values.empty() ? Text(shown.key) : Text(shown.key, {shown.values.begin()->c_str()});
  }

  TSettingsWindow* settings = nullptr;
};

TEST_F(LanguageTest, EnglishIsSpokenAtOnceByEveryWindowAndRussianAgain) {
  const std::vector<Shown> texts = EveryWindowsTexts();
  std::vector<std::string> russian;
  for (const Shown& shown : texts) {
    russian.push_back(shown.text());
    EXPECT_EQ(russian.back(), TextOf(shown)) << shown.what;
  }
  Choose("English");
  EXPECT_EQ(LanguageSetting(), "en");
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text(), TextOf(texts[i])) << texts[i].what;
    EXPECT_NE(texts[i].text(), russian[i]) << texts[i].what << ": still the Russian text";
  }
  EXPECT_EQ(settings->LockChoice->Caption(), EndActionName(TEndAction::Lock));
  Choose("Русский");
  EXPECT_EQ(LanguageSetting(), "ru");
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text(), russian[i]) << texts[i].what;
}

// The test's Windows speaks Russian (the harness's display language).
TEST_F(LanguageTest, TheFirstRowLeavesTheSettingEmptyAndSpeaksAsWindows) {
  const std::string russianTitle = settings->Caption();
  Choose("English");
  ASSERT_NE(settings->Caption(), russianTitle);
  Choose(settings->LanguageList->Items()[0]);
  EXPECT_EQ(LanguageSetting(), "");
  EXPECT_EQ(settings->Caption(), russianTitle);
  EXPECT_EQ(settings->LanguageList->Items()[0], "Как в Windows");
}

// Each language by its own name, whatever the language spoken; one the program has no table of is not
// offered.
TEST_F(LanguageTest, TheListOffersWindowsThenEachLanguageByItsOwnName) {
  for (const char* spoken : {"Русский", "English"}) {
    Choose(spoken);
    const std::vector<std::string>& rows = settings->LanguageList->Items();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], Text("settings.other.languageAsWindows"));
    EXPECT_EQ(rows[1], "Русский");
    EXPECT_EQ(rows[2], "English");
    for (size_t i = 3; i < rows.size(); ++i) {
      EXPECT_FALSE(rows[i].empty());
      EXPECT_EQ(std::count(rows.begin(), rows.end(), rows[i]), 1) << rows[i];
    }
  }
}

// Activation shows the file's choice without choosing anything itself.
TEST_F(LanguageTest, ActivationShowsTheLanguageTheFileHolds) {
  struct Case {
    const char* stored;  // nullptr: no entry
    int row;
  } cases[] = {{nullptr, 0}, {"", 0}, {"ru", 1}, {"en", 2}, {"xx", 0}};
  const std::string russianTitle = settings->Caption();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no entry");
    if (c.stored)
      TIniFile(kSettingsFileName).WriteString("Misc", "Language", c.stored);
    else
      DeleteSettingsFile();
    settings->LanguageList->SetItemIndex(-1);
    Activate();
    EXPECT_EQ(settings->LanguageList->ItemIndex(), c.row);
    EXPECT_EQ(LanguageSetting(), c.stored ? c.stored : "absent");
    EXPECT_EQ(settings->Caption(), russianTitle);
  }
}

}  // namespace
