// The engine tick by tick: the count, the alarm clock, ringing and power-off, with the tick called
// directly and the time of day put in by the test.
#include "Form1Fixture.h"
#include "timer/core/TimeFormat.h"

namespace {

class EngineTest : public Form1Fixture {
 protected:
  // Sets the time with the step buttons' handlers, as the user would.
  void SetTime(int hours, int minutes) {
    form->HoursButtonClick(nullptr);
    for (int i = 0; i < hours; ++i) form->UpClick(nullptr);
    form->MinutesButtonClick(nullptr);
    for (int i = 0; i < minutes; ++i) form->UpClick(nullptr);
  }
  void SwitchOn() {
    form->Switch->SetDown(true);
    form->SwitchClick(nullptr);
  }
  std::string Tick() {
    form->Timer1Timer(nullptr);
    EXPECT_EQ(form->HMSShadow->Caption(), form->HMS->Caption());
    return form->HMS->Caption();
  }
};

TEST_F(EngineTest, IdleShowsTheTimeOfDay) {
  g_fakeNow = {7, 5, 9};
  EXPECT_EQ(Tick(), "07:05:09");
  EXPECT_FALSE(Shown());
}

TEST_F(EngineTest, CountdownTicks) {
  struct Case {
    const char* name;
    int hours, minutes;
    std::vector<std::string> firstTicks;
  } cases[] = {
      {"00:00 rings at the first tick", 0, 0, {"00:00:00"}},
      {"00:01 starts at one minute", 0, 1, {"00:01:00", "00:00:59", "00:00:58"}},
      {"99:59 shows all its hours", 99, 59, {"99:59:00", "99:58:59"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->Switch->SetDown(false);
    form->HoursButtonClick(nullptr);
    while (form->Hours->Caption() != "00") form->UpClick(nullptr);
    form->MinutesButtonClick(nullptr);
    while (form->Minutes->Caption() != "00") form->UpClick(nullptr);
    SetTime(c.hours, c.minutes);
    SwitchOn();
    for (const std::string& expected : c.firstTicks) EXPECT_EQ(Tick(), expected);
  }
}

TEST_F(EngineTest, OneMinuteRingsInTheSixtyFirstTickAndKeepsRinging) {
  SetTime(0, 1);
  SwitchOn();
  for (int tick = 1; tick <= 60; ++tick) Tick();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Tick(), "00:00:00");  // tick 61: the display first, then the alarm
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TimeLeft, 0);  // the ringing mark 1, decremented in the same tick
  form->HideMainForm();
  EXPECT_EQ(Tick(), "00:00:00");
  EXPECT_TRUE(Shown());  // restored again at every tick while ringing
  EXPECT_TRUE(g_shutdowns.empty());
}

TEST_F(EngineTest, AlarmClockRingsOnlyInTheSecondOfTheSetTime) {
  TimerMode = false;
  SetTime(7, 30);
  SwitchOn();
  struct Step {
    TTimeOfDay now;
    bool shown;
  } steps[] = {{{7, 29, 59}, false}, {{7, 30, 1}, false}, {{7, 30, 0}, true}};
  for (const Step& s : steps) {
    g_fakeNow = s.now;
    form->HideMainForm();
    EXPECT_EQ(Tick(), TimeToStr(s.now.Hour, s.now.Minute, s.now.Second));
    EXPECT_EQ(Shown(), s.shown) << s.now.Minute << ":" << s.now.Second;
  }
  EXPECT_EQ(TimeLeft, 1);
  g_fakeNow = {7, 31, 0};
  form->HideMainForm();
  Tick();
  EXPECT_TRUE(Shown());  // the ringing mark rings every tick
}

TEST_F(EngineTest, AlarmClockBlinksTheSetTimeAndNeverMatchesHour24) {
  TimerMode = false;
  SetTime(24, 0);
  SwitchOn();
  g_fakeNow = {0, 0, 0};
  std::vector<bool> visible;
  for (int i = 0; i < 4; ++i) {
    Tick();
    visible.push_back(form->Hours->Visible());
    EXPECT_EQ(form->MinutesShadow->Visible(), form->Hours->Visible());
  }
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(Shown());
}

TEST_F(EngineTest, ModeChanges) {
  SetTime(0, 2);
  SwitchOn();
  for (int i = 0; i < 119; ++i) Tick();
  EXPECT_EQ(form->HMS->Caption(), "00:00:02");
  TimerMode = false;  // the count now holds 1, the ringing mark
  g_fakeNow = {10, 0, 0};
  EXPECT_EQ(Tick(), "10:00:00");
  EXPECT_TRUE(Shown());

  form->Switch->SetDown(false);
  form->HideMainForm();
  SwitchOn();  // armed for 00:02
  Tick();
  TimerMode = true;  // counts down from the set time
  EXPECT_EQ(Tick(), "00:02:00");
}

TEST_F(EngineTest, PowerOffInsteadOfRinging) {
  form->SettingsFile.WriteBool("Misc", "ShutDown", true);
  g_fakeNow = {21, 15, 0};
  SwitchOn();
  EXPECT_EQ(Tick(), "21:15:00");  // the switch popped up and the time of day shows in the same tick
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(g_shutdowns, (std::vector<UINT>{EWX_SHUTDOWN | EWX_FORCE}));
  form->SettingsFile.WriteBool("Misc", "LightShutdown", true);
  SwitchOn();
  Tick();
  EXPECT_EQ(g_shutdowns.back(), static_cast<UINT>(EWX_SHUTDOWN));
}

TEST_F(EngineTest, PowerOffSwitchedOnWhileRinging) {
  SwitchOn();
  Tick();
  EXPECT_TRUE(Shown());
  form->SettingsFile.WriteBool("Misc", "Shutdown", true);
  form->HideMainForm();
  Tick();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_EQ(g_shutdowns.size(), 1u);
}

TEST_F(EngineTest, RingingPlaysTheSound) {
  const char* soundFile = std::getenv("WINE_SOUND_FILE");
  if (!soundFile || form->MediaPlayer1.DeviceID() == 0) GTEST_SKIP() << "no sound device in this run";
  const std::string path = std::string("Z:") + soundFile;
  auto size = [&] {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return GetFileAttributesExW(Utf8ToWide(path).c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow
                                                                                        : 0u;
  };
  const DWORD before = size();
  SwitchOn();
  Tick();
  Pump(1500);
  EXPECT_GT(size(), before);
}

TEST_F(EngineTest, WithoutAPreparedSoundTheAlarmStillRingsEverySecond) {
  const std::wstring sound = Utf8ToWide(ProgramFolder() + "\\Sound.wav"), hidden = sound + L".hidden";
  Destroy();
  ASSERT_TRUE(MoveFileW(sound.c_str(), hidden.c_str()));
  Build();  // the sound cannot be opened: power-off forced on
  (void)MoveFileW(hidden.c_str(), sound.c_str());
  EXPECT_EQ(form->MediaPlayer1.Tag, 0);
  EXPECT_TRUE(form->SettingsFile.ReadBool("Misc", "ShutDown", false));
  form->SettingsFile.WriteBool("Misc", "ShutDown", false);  // and switched off again by the user
  SwitchOn();
  for (int i = 0; i < 2; ++i) {
    form->HideMainForm();
    EXPECT_EQ(Tick(), "00:00:00");  // the default alert rings; no error box
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TimeLeft, 0);
  }
  EXPECT_TRUE(g_shutdowns.empty());
}

}  // namespace
