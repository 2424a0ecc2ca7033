// Requests acted on by the running timer: through the controls' own paths (the mode option both
// windows share, the set time, the switch), only when handed over with the session's key; the power
// calls that follow what the timer does; and the tick at once after a sleep.
#include "MainWindowFixture.h"
#include "timer/power/tests/RecordedPowerCalls.h"
#include "timer/power/win/SystemPower.h"
#include "timer/request/HandOver.h"
#include "timer/request/win/HandOverReceiver.h"

namespace {

using K = TRequest::TKind;

class RequestsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    PowerCalls = &power;
    g_fakeNow = {12, 0, 0};
    handOverKey = key;
    MainWindowFixture::SetUp();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    PowerCalls = saved;
  }
  LRESULT HandOver(const std::string& bytes) { return HandOverTo(form->Handle(), bytes); }
  static LRESULT HandOverTo(HWND window, const std::string& bytes) {
    std::string copy = bytes;
    COPYDATASTRUCT data{kHandOverTag, static_cast<DWORD>(copy.size()), copy.data()};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }
  void Resume() { (void)SendMessageW(form->Handle(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0); }
  // Both clocks move on together, as across a sleep.
  void Sleep(int seconds) {
    g_fakeMonotonic += int64_t{seconds} * 1000;
    const int t = (g_fakeNow.Hour * 3600 + g_fakeNow.Minute * 60 + g_fakeNow.Second + seconds) % 86400;
    g_fakeNow = {t / 3600, t / 60 % 60, t % 60};
  }

  TPowerCalls* saved = PowerCalls;
  RecordedPowerCalls power;
  const std::string key = "00112233445566778899aabbccddeeff";
};

TEST_F(RequestsTest, ACountdownSetsTheModeTheTimeAndTheSwitchAndShowsTheWindow) {
  program->Perform({K::Alarm, 7, 30});  // from the alarm clock, so the mode really changes
  program->Perform({K::Countdown, 1, 30});
  EXPECT_EQ(program->Timer().Mode(), TTimerMode::Countdown);
  EXPECT_TRUE(form->TimerModeSwitch->Down());
  EXPECT_TRUE(SettingsWindow()->TimerModeBox->Checked());
  EXPECT_NE(SettingsText().find("AsTimer=1"), std::string::npos) << SettingsText();
  EXPECT_EQ(form->Hours->Caption(), "01");
  EXPECT_EQ(form->MinutesShadow->Caption(), "30");
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(form->HMS->Caption(), "01:30:00");
}

TEST_F(RequestsTest, AnAlarmTimeSetsTheAlarmClockAsTheSettingsWindowWould) {
  program->Perform({K::Alarm, 7, 5});
  EXPECT_EQ(program->Timer().Mode(), TTimerMode::AlarmClock);
  EXPECT_FALSE(form->TimerModeSwitch->Down());
  EXPECT_FALSE(SettingsWindow()->TimerModeBox->Checked());
  EXPECT_NE(SettingsText().find("AsTimer=0"), std::string::npos) << SettingsText();
  EXPECT_EQ(form->Hours->Caption(), "07");
  EXPECT_EQ(form->Minutes->Caption(), "05");
  EXPECT_TRUE(form->Switch->Down());
}

TEST_F(RequestsTest, StopPutsTheSwitchUpAndShowOnlyShows) {
  program->Perform({K::Countdown, 0, 25});
  form->HideMainForm();
  program->Perform({K::Stop});
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(form->HMS->Caption(), "12:00:00");
  program->Perform({K::Show});
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(form->Switch->Down());
}

TEST_F(RequestsTest, AHandOverIsActedOnOnlyWithTheSessionKey) {
  EXPECT_EQ(HandOver("ffeeddccbbaa99887766554433221100 25m"), FALSE);
  EXPECT_EQ(HandOver(key + " 0m"), FALSE);
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_EQ(HandOver(key + " 25m"), TRUE);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_EQ(form->HMS->Caption(), "00:25:00");
  Destroy();
  handOverKey.clear();  // a process that does not hold the claim takes nothing
  Build();
  EXPECT_EQ(HandOver(key + " 25m"), FALSE);
  EXPECT_FALSE(form->Switch->Down());
}

// The receiver on a window of its own: one command for a request with the key, none otherwise, and
// nothing left behind on the window once it is gone.
TEST_F(RequestsTest, TheReceiverGivesTheRequestsCommandOnlyWithItsKey) {
  TForm window(nullptr);
  std::vector<TCommand> commands;
  {
    THandOverReceiver receiver(window, key, [&](const TCommand& command) { commands.push_back(command); });
    EXPECT_EQ(HandOverTo(window.Handle(), "ffeeddccbbaa99887766554433221100 25m"), FALSE);
    EXPECT_EQ(HandOverTo(window.Handle(), key + " 7:30"), TRUE);
  }
  EXPECT_EQ(HandOverTo(window.Handle(), key + " 25m"), FALSE);
  EXPECT_EQ(commands, std::vector<TCommand>{Command::StartRequest({K::Alarm, 7, 30})});
}

// The installer's request before it replaces the files: the program ends as by the tray's exit item,
// and only a hand-over with the key asks for it.
TEST_F(RequestsTest, ExitEndsTheProgramAsTheTraysExitItem) {
  EXPECT_EQ(HandOver("ffeeddccbbaa99887766554433221100 exit"), FALSE);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(HandOver(key + " exit"), TRUE);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(RequestsTest, PowerCallsFollowTheTimer) {
  const int64_t start = g_fakeMonotonic;
  program->Perform({K::Countdown, 0, 1});
  Sleep(60);
  program->Tick();  // rings
  program->Perform({K::Stop});
  TIniFile settings(kSettingsFileName);
  WriteSetting(settings, Setting::ShutDown, true);
  WriteSetting(settings, Setting::WarningSeconds, 0);
  program->Perform({K::Countdown, 0, 1});
  program->Perform({K::Stop});
  program->Perform({K::Alarm, 7, 30});
  program->Perform({K::Countdown, 0, 2});
  Sleep(120);
  program->Tick();  // powers off
  EXPECT_EQ(g_endCalls.calls.size(), 1u);
  EXPECT_EQ(power.calls, (std::vector<std::string>{"wake at " + std::to_string(start + 60000), "cancel wake",
                                                   "keep awake", "let sleep", "keep awake", "let sleep"}));
}

// A sleep moves both clocks on while no tick comes; the resume notice ticks at once.
TEST_F(RequestsTest, AfterASleepTheTimerTicksAtOnce) {
  const struct {
    const char* name;
    TRequest request;
    int sleptSeconds;
    bool rings;
    const char* display;
  } kCases[] = {
      {"a countdown whose end passed rings", {K::Countdown, 0, 1}, 90, true, "00:00:00"},
      {"an alarm time that passed rings", {K::Alarm, 12, 30}, 3600, true, "13:00:00"},
      {"a countdown short of its end shows the true time left",
       {K::Countdown, 0, 10},
       200,
       false,
       "00:06:40"},
  };
  for (const auto& c : kCases) {
    g_fakeNow = {12, 0, 0};
    program->Perform(c.request);
    form->HideMainForm();
    Sleep(c.sleptSeconds);
    Resume();
    EXPECT_EQ(Shown(), c.rings) << c.name;
    EXPECT_EQ(form->HMS->Caption(), c.display) << c.name;
    program->Perform({K::Stop});
  }
}

}  // namespace
