// A settings file the system will not write (here a folder of its name, which no permission lets a
// program write): the command line's count starts, every later change goes on in the program, and the
// user hears of the file once, after the action that wrote.
#include "MainWindowFixture.h"
#include "ScreenUser.h"

namespace {

using K = TRequest::TKind;

class SettingsRefusedTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(SettingsFilePath()).c_str(), nullptr));
  }
  void TearDown() override {
    (void)RemoveDirectoryW(Utf8ToWide(SettingsFilePath()).c_str());
    MainWindowFixture::TearDown();
  }
  // What the window posted to itself is handled, as the message loop would once the action is done.
  std::vector<std::string> Told(User& user) {
    app.ProcessMessages();
    return user.Seen();
  }
  static std::string Refusal() { return Text("settings.file.unwritable", {SettingsFilePath()}); }
};

TEST_F(SettingsRefusedTest, ACountFromTheCommandLineRunsAndTheRefusalIsToldOnceAfterIt) {
  User user;
  program->Perform({K::Alarm, 7, 30});  // the mode really changes, so it is written
  program->Perform({K::Countdown, 0, 25});
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_EQ(program->Timer().Mode(), TTimerMode::Countdown);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(form->HMS->Caption(), "00:25:00");
  EXPECT_EQ(Told(user), std::vector<std::string>{Refusal()});
}

// Every way of writing after the first refusal goes on without a word: the switches, the settings
// window's boxes and its close, a preset, a start remembered.
TEST_F(SettingsRefusedTest, LaterRefusalsAreNotToldAgainAndTheProgramFollowsEachChange) {
  {
    User user;
    form->PowerOffSwitch->SetDown(true);
    form->PowerOffSwitchClick(nullptr);
    EXPECT_EQ(Told(user), std::vector<std::string>{Refusal()});
  }
  User user;
  EXPECT_TRUE(SettingsWindow()->PowerOffBox->Checked());
  form->TimerModeSwitch->SetDown(false);
  form->TimerModeSwitchClick(nullptr);
  EXPECT_EQ(program->Timer().Mode(), TTimerMode::AlarmClock);
  trayMenu->SettingsItemClick(nullptr);
  SettingsWindow()->AlphaBlendBox->SetChecked(true);
  SettingsWindow()->PresetNameEdit->SetText("Tea");
  SettingsWindow()->PresetWordsEdit->SetText("4m");
  SettingsWindow()->PresetAddButtonClick(nullptr);
  program->Perform({K::Countdown, 0, 4});
  (void)SendMessageW(SettingsWindow()->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(SettingsWindow()->Handle()));
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_EQ(Told(user), std::vector<std::string>{});
}

// The message that tells is the window's: one posted before any refusal, or again after the telling (as
// another program may post it), tells nothing.
TEST_F(SettingsRefusedTest, OnlyARefusalOfThisRunIsToldWhoeverPostsTheMessage) {
  const auto postTell = [this] { (void)PostMessageW(form->Handle(), TSettingsRefusal::kTellMessage, 0, 0); };
  {
    User user;
    postTell();
    EXPECT_EQ(Told(user), std::vector<std::string>{});
  }
  {
    User user;
    program->Perform({K::Alarm, 7, 30});
    postTell();
    EXPECT_EQ(Told(user), std::vector<std::string>{Refusal()});
  }
  User user;
  postTell();
  EXPECT_EQ(Told(user), std::vector<std::string>{});
}

// A new run tells again: the file may still refuse, and this run's changes are lost too.
TEST_F(SettingsRefusedTest, EachRunTellsItsOwnFirstRefusal) {
  for (int run = 0; run < 2; ++run) {
    User user;
    program->Perform({K::Alarm, 7, 30});
    EXPECT_EQ(Told(user), std::vector<std::string>{Refusal()}) << run;
    Destroy();
    Build();
  }
}

}  // namespace
