// The presets in process: the settings window's group that edits them (each change checked as the
// command line reads it and written at once), the tray menu's start submenu that starts them and the
// recent times, and what a hand-edited settings file with broken lines does to both.
#include <filesystem>
#include <fstream>

#include "GroupLayout.h"
#include "MainWindowFixture.h"
#include "ScreenUser.h"
#include "timer/settings/EndActionOptions.h"
#include "timer/settings/PresetSettings.h"

namespace {

using K = TRequest::TKind;

class HandEditedFixture : public MainWindowFixture {
 protected:
  // The settings file as a user writes it by hand.
  static void WriteSettingsFile(const std::string& text) {
    std::ofstream(std::filesystem::path(Utf8ToWide(SettingsFilePath())), std::ios::binary) << text;
  }
};

class PresetOptionsTest : public HandEditedFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    settings = SettingsWindow();
    trayMenu->SettingsItemClick(nullptr);
    settings->FoldOutClick(settings->PresetsTab);
  }
  void Activate() { (void)SendMessageW(settings->Handle(), WM_ACTIVATE, WA_ACTIVE, 0); }
  // What the user typed into the two fields, then the button pressed, as the system reports a click.
  void Press(TButton* button) { (void)SendMessageW(button->Handle(), BM_CLICK, 0, 0); }
  void Fill(const std::string& name, const std::string& words) {
    (void)SetWindowTextW(settings->PresetNameEdit->Handle(), Utf8ToWide(name).c_str());
    (void)SetWindowTextW(settings->PresetWordsEdit->Handle(), Utf8ToWide(words).c_str());
  }
  void Select(int row) {
    (void)SendMessageW(settings->PresetList->Handle(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    (void)SendMessageW(GetParent(settings->PresetList->Handle()), WM_COMMAND,
                       MAKEWPARAM(GetDlgCtrlID(settings->PresetList->Handle()), LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(settings->PresetList->Handle()));
  }
  TSectionLines FileLines() { return ReadSetting(TIniFile(kSettingsFileName), Setting::Presets); }

  TSettingsWindow* settings = nullptr;
};

TEST_F(PresetOptionsTest, TheGroupHoldsItsControlsInsideItsEdgesWithoutOverlaps) {
  ExpectControlsInsideWithoutOverlaps(*settings->PresetsOptions);
}

TEST_F(PresetOptionsTest, AddChangeRemoveAndOrderAreWrittenAtOnceAndShownAsTheFileHasThem) {
  Fill("Tea", "4m");
  Press(settings->PresetAddButton);
  Fill("Wake", "7:00 lock");
  Press(settings->PresetAddButton);
  Fill("  Lunch ", "1h 30m");
  Press(settings->PresetAddButton);
  EXPECT_EQ(FileLines(), (TSectionLines{{"Tea", "4m"}, {"Wake", "7:00 lock"}, {"Lunch", "1h 30m"}}));
  EXPECT_EQ(settings->PresetList->Items(),
            (std::vector<std::string>{"Tea — 4m", "Wake — 7:00 lock", "Lunch — 1h 30m"}));
  EXPECT_EQ(settings->PresetList->ItemIndex(), 2);

  Select(0);
  EXPECT_EQ(settings->PresetNameEdit->Text(), "Tea");
  EXPECT_EQ(settings->PresetWordsEdit->Text(), "4m");
  Fill("Tea", "5m ring");  // its own name is not taken by itself
  Press(settings->PresetChangeButton);
  Press(settings->PresetDownButton);
  EXPECT_EQ(FileLines(), (TSectionLines{{"Wake", "7:00 lock"}, {"Tea", "5m ring"}, {"Lunch", "1h 30m"}}));
  EXPECT_EQ(settings->PresetList->ItemIndex(), 1);
  Press(settings->PresetDownButton);
  Press(settings->PresetDownButton);  // at the end: nothing more
  Select(1);
  Press(settings->PresetUpButton);
  EXPECT_EQ(FileLines(), (TSectionLines{{"Lunch", "1h 30m"}, {"Wake", "7:00 lock"}, {"Tea", "5m ring"}}));
  Press(settings->PresetRemoveButton);
  EXPECT_EQ(FileLines(), (TSectionLines{{"Wake", "7:00 lock"}, {"Tea", "5m ring"}}));
  EXPECT_EQ(settings->PresetList->ItemIndex(), 0);

  // Changed by hand (or by another copy) while the window was away: the next activation shows the file,
  // and what was typed stays.
  WriteSettingsFile("[Presets]\r\nNap=20m\r\n");
  Fill("typed", "");
  Activate();
  EXPECT_EQ(settings->PresetList->Items(), std::vector<std::string>{"Nap — 20m"});
  EXPECT_EQ(settings->PresetNameEdit->Text(), "typed");
}

TEST_F(PresetOptionsTest, AFieldTheCommandLineWouldRefuseIsRefusedWithItsMessageAndNothingIsWritten) {
  Fill("Tea", "4m");
  Press(settings->PresetAddButton);
  const struct {
    const char* name;
    const char* words;
    std::string message;
  } kRefused[] = {
      {"Tea", "24:00", ReadCommandLine({"24:00"}).Error},
      {"Tea", "25m please", ReadCommandLine({"25m please"}).Error},
      {"Coffee", "stop", CheckPreset({"Coffee", "stop"}).Error},
      {"stop", "4m", CheckPreset({"stop", "4m"}).Error},
      {"a=b", "4m", CheckPreset({"a=b", "4m"}).Error},
      {"", "4m", CheckPreset({"", "4m"}).Error},
      {"TEA", "5m", Text("presets.error.nameTaken", {"TEA"})},
      {"Snow \xE9\x9B\xAA", "5m", UnstorableProgramText("Snow \xE9\x9B\xAA")},  // not in code page 1252
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.message);
    Fill(c.name, c.words);
    User user;
    Press(settings->PresetAddButton);
    EXPECT_EQ(user.Seen(), std::vector<std::string>{c.message});
    EXPECT_EQ(FileLines(), (TSectionLines{{"Tea", "4m"}}));
  }
  Select(0);
  Fill("Tea", "0m");
  User user;
  Press(settings->PresetChangeButton);
  EXPECT_EQ(user.Seen(), std::vector<std::string>{ReadCommandLine({"0m"}).Error});
  EXPECT_EQ(FileLines(), (TSectionLines{{"Tea", "4m"}}));
}

// Lines a hand wrote that are no presets are listed with a mark and read out as faulty, left out of the
// menu, and kept in the file through every change of the others, until the user removes them.
TEST_F(PresetOptionsTest, BrokenLinesOfAHandEditedFileAreMarkedLeftOutOfTheMenuAndKept) {
  WriteSettingsFile(
      "[Form]\r\nSkin=Mono.zip\r\n[Presets]\r\nTea=4m\r\njust words\r\nBad=99:99\r\n=5m\r\nLate=25m\r\n"
      "[Misc]\r\nAsTimer=0\r\n");
  Activate();
  EXPECT_EQ(settings->PresetList->Items(),
            (std::vector<std::string>{"Tea — 4m", "(!) just words — ", "(!) Bad — 99:99", "(!)  — 5m",
                                      "Late — 25m"}));
  Select(2);
  const TAccessibleDescription read = settings->PresetList->Describe();
  EXPECT_EQ(read.Name, "Заготовки");
  EXPECT_EQ(read.Value, "Bad — 99:99, с ошибкой");

  trayMenu->UpdateStartItems();
  std::vector<std::string> menu;
  for (TMenuItem* item : trayMenu->StartItem->Items) menu.push_back(item->Caption);
  EXPECT_EQ(menu, (std::vector<std::string>{"Tea — 4m", "Late — 25m"}));

  Select(0);
  Fill("Tea", "6m");
  Press(settings->PresetChangeButton);
  EXPECT_EQ(
      FileLines(),
      (TSectionLines{{"Tea", "6m"}, {"just words", ""}, {"Bad", "99:99"}, {"", "5m"}, {"Late", "25m"}}));
  Select(2);
  Press(settings->PresetRemoveButton);
  EXPECT_EQ(FileLines().size(), 4u);
  // Nothing else of the file is lost.
  EXPECT_EQ(form->SettingsFile.ReadString("Form", "Skin", ""), "Mono.zip");
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "AsTimer", ""), "0");
}

// Past the presets the window shows (kMostPresets), a hand's lines are no presets, but they stay through
// the window's changes, as every other line of the section does.
TEST_F(PresetOptionsTest, LinesPastTheMostPresetsAreKeptThroughEveryChange) {
  std::string text = "[Presets]\r\n";
  TSectionLines lines;
  for (size_t i = 0; i < kMostPresets + 3; ++i) {
    lines.emplace_back("P" + std::to_string(i), std::to_string(i + 1) + "m");
    text += lines.back().first + "=" + lines.back().second + "\r\n";
  }
  WriteSettingsFile(text);
  Activate();
  EXPECT_EQ(settings->PresetList->Items().size(), kMostPresets);
  Select(0);
  Fill("P0", "7m");
  Press(settings->PresetChangeButton);
  lines[0].second = "7m";
  EXPECT_EQ(FileLines(), lines);
  Press(settings->PresetRemoveButton);
  lines.erase(lines.begin());
  EXPECT_EQ(FileLines(), lines);
}

class StartMenuTest : public HandEditedFixture {
 protected:
  std::vector<std::string> Captions() {
    trayMenu->UpdateStartItems();
    std::vector<std::string> captions;
    for (TMenuItem* item : trayMenu->StartItem->Items) captions.push_back(item->Caption);
    return captions;
  }
  void Pick(size_t item) {
    trayMenu->UpdateStartItems();
    TMenuItem* picked = trayMenu->StartItem->Items.at(item);
    ASSERT_TRUE(picked->Enabled);
    picked->OnClick(picked);
  }
  // The set time started with the switch, as a click puts it down.
  void StartWithTheSwitch(TTimerMode mode, int hours, int minutes) {
    if (form->Switch->Down()) {
      form->Switch->SetDown(false);
      form->SwitchClick(form->Switch);
    }
    program->Timer().SetMode(mode);
    program->Timer().SetTime(hours, minutes, g_fakeMonotonic);
    form->Switch->SetDown(true);
    form->SwitchClick(form->Switch);
  }
};

TEST_F(StartMenuTest, PresetsThenTheRecentTimesAndAClickStartsOneAsTheCommandLineWould) {
  EXPECT_EQ(Captions(), std::vector<std::string>{"Нет заготовок"});
  EXPECT_FALSE(trayMenu->StartItem->Items[0]->Enabled);

  WritePresets(form->SettingsFile, {{"Tea", "4m"}, {"Wake", "7:00 lock"}});
  WriteSetting(form->SettingsFile, Setting::RecentTimes, "25m 7:30");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Tea — 4m", "Wake — 7:00 lock", "-", "Отсчёт 00:25",
                                                  "Будильник 07:30"}));
  Pick(0);
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_TRUE(Countdown());
  EXPECT_EQ(program->Timer().Hours(), 0);
  EXPECT_EQ(program->Timer().Minutes(), 4);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::RecentTimes), "4m 25m 7:30");

  Pick(1);  // the alarm clock, ending in a lock: the end word chooses the action, as on the command line
  EXPECT_FALSE(Countdown());
  EXPECT_EQ(program->Timer().Hours(), 7);
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::EndAction), "lock");

  Pick(6);  // the recent alarm time 7:30, now the last item
  EXPECT_FALSE(Countdown());
  EXPECT_EQ(program->Timer().Minutes(), 30);
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::RecentTimes), "7:30 7:00 4m 25m");
}

TEST_F(StartMenuTest, TheSwitchRemembersFiveDistinctTimesNewestFirstAndARestartKeepsThem) {
  StartWithTheSwitch(TTimerMode::Countdown, 0, 0);  // nothing the command line could say: nothing written
  EXPECT_EQ(form->SettingsFile.ReadString("Misc", "RecentTimes", "absent"), "absent");
  for (int minutes : {1, 2, 3, 2, 4, 5}) StartWithTheSwitch(TTimerMode::Countdown, 0, minutes);
  StartWithTheSwitch(TTimerMode::AlarmClock, 6, 45);
  StartWithTheSwitch(TTimerMode::Countdown, 0, 0);  // nothing the command line could say
  const std::vector<std::string> expected = {"Будильник 06:45", "Отсчёт 00:05", "Отсчёт 00:04",
                                             "Отсчёт 00:02", "Отсчёт 00:03"};
  EXPECT_EQ(Captions(), expected);
  Destroy();
  Build();
  EXPECT_EQ(Captions(), expected);
}

TEST_F(StartMenuTest, AHandEditedRecentLineGivesOnlyTheTimesItCanBeReadAs) {
  WriteSettingsFile("[Misc]\r\nRecentTimes=junk 99:99 5m +5m 5m stop\r\n[Presets]\r\n;note\r\n[broken\r\n");
  EXPECT_EQ(Captions(), std::vector<std::string>{"Отсчёт 00:05"});
}

}  // namespace
