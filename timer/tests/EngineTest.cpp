// The main window's tick: what the timer's state returns drawn, rung and powered off, with the tick
// called directly and both clocks put in by the test. The clock-reading cases are the core's own test.
#include "MainWindowFixture.h"
#include "timer/core/TimeFormat.h"

namespace {

class EngineTest : public MainWindowFixture {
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
  // A tick, and the second that passes before the next one.
  std::string Tick() {
    program->Tick();
    g_fakeMonotonic += 1000;
    EXPECT_EQ(form->HMSShadow->Caption(), form->HMS->Caption());
    return form->HMS->Caption();
  }
  // A tick at the given readings of the clocks; true when it rang.
  bool TickAt(int64_t monotonic, TTimeOfDay now = g_fakeNow) {
    g_fakeMonotonic = monotonic;
    g_fakeNow = now;
    form->HideMainForm();
    program->Tick();
    return Shown();
  }
  // Builds the windows again as a start whose sound cannot be opened.
  void RebuildWithoutSound() {
    const std::wstring sound = Utf8ToWide(ProgramFolder() + "\\Sound.wav"), hidden = sound + L".hidden";
    Destroy();
    ASSERT_TRUE(MoveFileW(sound.c_str(), hidden.c_str()));
    Build();
    (void)MoveFileW(hidden.c_str(), sound.c_str());
    ASSERT_FALSE(program->Sound().Ready());
  }
  // The tips the shell was told of since the last call, by NIM_MODIFY naming the tip alone (the
  // notification balloon at the end is a modification of its own).
  static std::vector<std::wstring> TipsSent() {
    std::vector<std::wstring> tips;
    for (const TTrayCall& call : g_trayCalls) {
      if (call.Message != NIM_MODIFY || call.Flags == NIF_INFO) continue;
      EXPECT_EQ(call.Flags, static_cast<UINT>(NIF_TIP));
      tips.push_back(call.Tip);
    }
    g_trayCalls.clear();
    return tips;
  }
  using Tips = std::vector<std::wstring>;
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
  EXPECT_TRUE(program->Timer().Ringing());
  form->HideMainForm();
  EXPECT_EQ(Tick(), "00:00:00");
  EXPECT_TRUE(Shown());  // restored again at every tick while ringing
  EXPECT_TRUE(g_endCalls.calls.empty());
}

TEST_F(EngineTest, AlarmClockRingsInTheSecondOfTheSetTime) {
  SetCountdown(false);
  SetTime(7, 30);
  SwitchOn();
  struct Step {
    TTimeOfDay now;
    bool shown;
  } steps[] = {{{7, 29, 58}, false}, {{7, 29, 59}, false}, {{7, 30, 0}, true}};
  for (const Step& s : steps) {
    g_fakeNow = s.now;
    form->HideMainForm();
    EXPECT_EQ(Tick(), TimeToStr(s.now.Hour, s.now.Minute, s.now.Second));
    EXPECT_EQ(Shown(), s.shown) << s.now.Minute << ":" << s.now.Second;
  }
  EXPECT_TRUE(program->Timer().Ringing());
  g_fakeNow = {7, 31, 0};
  form->HideMainForm();
  Tick();
  EXPECT_TRUE(Shown());  // the ringing mark rings every tick
}

TEST_F(EngineTest, AlarmClockBlinksTheSetTimeAndNeverMatchesHour24) {
  SetCountdown(false);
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
  // The clock stands far from the set time: a clock put forward across it would ring.
  g_fakeNow = {10, 0, 0};
  SetTime(0, 2);
  SwitchOn();
  for (int i = 0; i < 119; ++i) Tick();
  EXPECT_EQ(form->HMS->Caption(), "00:00:02");
  SetCountdown(false);  // the alarm clock waits for the set time, 00:02
  EXPECT_EQ(Tick(), "10:00:00");
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(program->Timer().Ringing());

  form->Switch->SetDown(false);
  form->HideMainForm();
  SwitchOn();  // armed for 00:02
  Tick();
  SetCountdown(true);  // counts down from the set time
  EXPECT_EQ(Tick(), "00:02:00");
}

// Without a warning, as a settings file of the time before warnings had it.
TEST_F(EngineTest, PowerOffInsteadOfRinging) {
  WriteSetting(form->SettingsFile, Setting::WarningSeconds, 0);
  form->SettingsFile.WriteBool("Misc", "ShutDown", true);
  g_fakeNow = {21, 15, 0};
  SwitchOn();
  EXPECT_EQ(Tick(), "21:15:00");  // the switch popped up and the time of day shows in the same tick
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(g_endCalls.calls, (std::vector<std::string>{"end session 5"}));
  form->SettingsFile.WriteBool("Misc", "LightShutdown", true);
  SwitchOn();
  Tick();
  EXPECT_EQ(g_endCalls.calls.back(), "end session 1");
}

TEST_F(EngineTest, PowerOffSwitchedOnWhileRinging) {
  WriteSetting(form->SettingsFile, Setting::WarningSeconds, 0);
  SwitchOn();
  Tick();
  EXPECT_TRUE(Shown());
  form->SettingsFile.WriteBool("Misc", "Shutdown", true);
  form->HideMainForm();
  Tick();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_EQ(g_endCalls.calls.size(), 1u);
}

TEST_F(EngineTest, RingingPlaysTheSound) {
  const char* soundFile = std::getenv("WINE_SOUND_FILE");
  if (!soundFile || program->Sound().Player().DeviceID() == 0) GTEST_SKIP() << "no sound device in this run";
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
  RebuildWithoutSound();  // power-off forced on for this run
  form->FormActivate(nullptr);
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  form->PowerOffSwitch->SetDown(false);  // and switched off again by the user
  form->PowerOffSwitchClick(nullptr);
  SwitchOn();
  for (int i = 0; i < 2; ++i) {
    form->HideMainForm();
    EXPECT_EQ(Tick(), "00:00:00");  // the default alert rings; no error box
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(program->Timer().Ringing());
  }
  EXPECT_TRUE(g_endCalls.calls.empty());
}

TEST_F(EngineTest, WithoutSoundThePowerOffHoldsForThisRunOnlyAndNothingIsWritten) {
  form->SettingsFile.WriteBool("Misc", "AsTimer", true);  // the user's settings file
  WriteSetting(form->SettingsFile, Setting::WarningSeconds, 0);
  const std::string stored = SettingsText();
  RebuildWithoutSound();
  EXPECT_EQ(SettingsText(), stored);
  form->FormActivate(nullptr);
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  EXPECT_TRUE(SettingsWindow()->PowerOffBox->Checked());
  EXPECT_FALSE(SettingsWindow()->PowerOffBox->Enabled());
  EXPECT_EQ(SettingsText(), stored);
  SwitchOn();
  EXPECT_FALSE(TickAt(g_fakeMonotonic));  // 00:00: powers off instead of ringing
  EXPECT_EQ(g_endCalls.calls, (std::vector<std::string>{"end session 5"}));
  EXPECT_FALSE(form->Switch->Down());
  EXPECT_EQ(SettingsText(), stored);

  Destroy();
  Build();  // a later start with sound: as the user last chose
  form->FormActivate(nullptr);
  EXPECT_FALSE(form->PowerOffSwitch->Down());
  SwitchOn();
  EXPECT_TRUE(TickAt(g_fakeMonotonic));
  EXPECT_EQ(g_endCalls.calls.size(), 1u);
}

}  // namespace

namespace {

// The tip tells the time left while the count runs and goes back to the bare title however the count
// ends; a tick that leaves the text as it was tells the shell nothing.
TEST_F(EngineTest, TrayTipShowsTheTimeLeftOfACountdown) {
  enum class End { Rings, SwitchedOff, PowersOff };
  struct Case {
    const char* name;
    End end;
  } cases[] = {{"rings", End::Rings}, {"switched off", End::SwitchedOff}, {"powers off", End::PowersOff}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Destroy();
    Build();
    g_fakeNow = {12, 0, 0};
    form->SettingsFile.WriteBool("Misc", "ShutDown", c.end == End::PowersOff);
    EXPECT_EQ(tray->Tip(), "Таймер Lumeva");
    SetTime(0, 1);
    SwitchOn();
    program->Tick();
    program->Tick();  // the same second: the same text
    EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva 00:01:00"});
    g_fakeMonotonic += 1000;
    Tick();
    Tick();
    EXPECT_EQ(TipsSent(), (Tips{L"Таймер Lumeva 00:00:59", L"Таймер Lumeva 00:00:58"}));
    if (c.end == End::SwitchedOff) {
      form->Switch->SetDown(false);
      form->SwitchClick(nullptr);
      EXPECT_TRUE(TipsSent().empty());  // the tick tells
      Tick();
    } else {
      for (int i = 0; i < 57; ++i) Tick();
      EXPECT_EQ(TipsSent().back(), L"Таймер Lumeva 00:00:01");
      EXPECT_EQ(Tick(), c.end == End::Rings ? "00:00:00" : TimeToStr(12, 0, 0));
      EXPECT_EQ(Shown(), c.end == End::Rings);
    }
    EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva"});
    Tick();
    Tick();  // still ringing, or idle
    EXPECT_TRUE(TipsSent().empty());
    EXPECT_EQ(tray->Tip(), "Таймер Lumeva");
  }
}

TEST_F(EngineTest, TrayTipShowsTheAlarmTimeUntilItRings) {
  SetCountdown(false);
  SetTime(7, 30);
  SwitchOn();
  g_fakeNow = {7, 29, 58};
  Tick();
  Tick();  // the set time blinks; the tip stays
  EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva 07:30:00"});
  form->UpClick(nullptr);  // the minutes are selected: the alarm moves on
  Tick();
  EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva 07:31:00"});
  form->DownClick(nullptr);
  g_fakeNow = {7, 30, 0};
  Tick();  // rings
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva"});
  form->UpClick(nullptr);  // a step ends the ringing and arms the clock again
  Tick();
  EXPECT_EQ(TipsSent(), Tips{L"Таймер Lumeva 07:31:00"});
}

// A notification area made anew gets the icon back with the tip it had.
TEST_F(EngineTest, TrayIconAddedAgainKeepsItsTip) {
  SetTime(0, 5);
  SwitchOn();
  Tick();
  g_trayCalls.clear();
  (void)SendMessageW(form->Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  ASSERT_EQ(g_trayCalls.size(), 1u);
  EXPECT_EQ(g_trayCalls[0].Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(g_trayCalls[0].Flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(g_trayCalls[0].Tip, L"Таймер Lumeva 00:05:00");
}

}  // namespace
