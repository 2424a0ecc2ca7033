// The time-setting controls driven by real mouse messages to the main window.
#include "MainWindowFixture.h"
#include "framework/base/Convert.h"

namespace {

class TimeControlsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    form->FormActivate(nullptr);  // digits hidden: the hot areas under them take the clicks
  }
  std::string Set() { return form->Hours->Caption() + ":" + form->Minutes->Caption(); }
};

TEST_F(TimeControlsTest, StepsWrapAroundAndChangeMinutesUntilHoursAreSelected) {
  // Clicks: U up, D down, H the hours area, M the minutes area.
  struct Case {
    const char* name;
    std::string clicks;
    std::string expected;
  } cases[] = {
      {"minutes by default", "UU", "00:02"},
      {"minutes wrap down", "D", "00:59"},
      {"minutes wrap up", "DU", "00:00"},
      {"hours wrap down", "HD", "99:00"},
      {"hours wrap up", "HDU", "00:00"},
      {"9 up gives 10", "UUUUUUUUUU", "00:10"},
      {"10 down gives 09", "UUUUUUUUUUD", "00:09"},
      {"back to minutes", "HUMU", "01:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Destroy();
    Build();
    form->FormActivate(nullptr);
    for (char click : c.clicks) {
      ClickAt(click == 'U' ? kUp : click == 'D' ? kDown : click == 'H' ? kHours : kMinutes);
      form->SetDigitsVisible(false);  // keep the hot areas uncovered
    }
    EXPECT_EQ(Set(), c.expected);
    EXPECT_EQ(form->HoursShadow->Caption(), form->Hours->Caption());
    EXPECT_EQ(form->MinutesShadow->Caption(), form->Minutes->Caption());
    ExpectSetTimeShown();
  }
}

TEST_F(TimeControlsTest, HotAreasShowTheirDigitsAndHideTheOthers) {
  ClickAt(kHours);
  EXPECT_TRUE(form->Hours->Visible());
  EXPECT_TRUE(form->HoursShadow->Visible());
  EXPECT_FALSE(form->Minutes->Visible());
  EXPECT_EQ(program->View().Field, TTimeField::Hours);
  ClickAt(kMinutes);
  EXPECT_FALSE(form->HoursShadow->Visible());
  EXPECT_TRUE(form->MinutesShadow->Visible());
  EXPECT_EQ(program->View().Field, TTimeField::Minutes);
}

// Timer ticks come no faster than the interval but may come later on a busy machine: the counts are
// bounded by the time actually held, not fixed.
TEST_F(TimeControlsTest, HoldingUpRepeatsEveryTwoHundredMillisecondsAndOnceMoreOnRelease) {
  Mouse(WM_MOUSEMOVE, 0, kUp.x, kUp.y);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, kUp.x, kUp.y);
  EXPECT_TRUE(form->AnimTimer->Running());
  EXPECT_EQ(form->AnimTimer->Interval(), 200u);
  EXPECT_EQ(form->Minutes->Caption(), "00");  // the first repeat comes 200 ms after the press
  const DWORD start = GetTickCount();
  Pump(1050);
  const int held = static_cast<int>(GetTickCount() - start);
  const int repeats = StrToInt(form->Minutes->Caption());
  EXPECT_GE(repeats, 1);
  EXPECT_LE(repeats, held / 200);
  Mouse(WM_LBUTTONUP, 0, kUp.x, kUp.y);
  EXPECT_EQ(StrToInt(form->Minutes->Caption()), repeats + 1);  // the click on release
  EXPECT_FALSE(form->AnimTimer->Running());
  EXPECT_EQ(form->AnimTimer->Interval(), 1u);
  Pump(450);
  EXPECT_EQ(StrToInt(form->Minutes->Caption()), repeats + 1);  // released: no more steps
}

TEST_F(TimeControlsTest, RightButtonRepeatsWithoutTheClickStep) {
  Mouse(WM_MOUSEMOVE, 0, kDown.x, kDown.y);
  Mouse(WM_RBUTTONDOWN, MK_RBUTTON, kDown.x, kDown.y);
  const DWORD start = GetTickCount();
  Pump(650);
  const int held = static_cast<int>(GetTickCount() - start);
  const int repeats = (60 - StrToInt(form->Minutes->Caption())) % 60;  // 00 stepped down, wrapping to 59
  EXPECT_GE(repeats, 1);
  EXPECT_LE(repeats, held / 200);
  Mouse(WM_RBUTTONUP, 0, kDown.x, kDown.y);
  EXPECT_EQ((60 - StrToInt(form->Minutes->Caption())) % 60, repeats);  // no step on release
  Pump(450);
  EXPECT_EQ((60 - StrToInt(form->Minutes->Caption())) % 60, repeats);
}

TEST_F(TimeControlsTest, ReleaseOutsideAddsNoStep) {
  Mouse(WM_MOUSEMOVE, 0, kUp.x, kUp.y);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, kUp.x, kUp.y);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 5, 110);
  Mouse(WM_LBUTTONUP, 0, 5, 110);
  EXPECT_EQ(Set(), "00:00");
}

TEST_F(TimeControlsTest, SwitchStartsAndStopsAndAPressReleasedOutsideRunsNothing) {
  ClickAt(kUp);
  ClickAt(kHours);
  ClickAt(kSwitch);
  EXPECT_TRUE(form->Switch->Down());
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_FALSE(form->Hours->Visible());
  program->Tick();
  EXPECT_EQ(form->HMS->Caption(), "00:01:00");
  Mouse(WM_MOUSEMOVE, 0, kSwitch.x, kSwitch.y);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, kSwitch.x, kSwitch.y);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 5, 110);
  Mouse(WM_LBUTTONUP, 0, 5, 110);
  EXPECT_TRUE(form->Switch->Down());
  g_fakeMonotonic += 1000;  // not restarted: the count goes on
  program->Tick();
  EXPECT_EQ(form->HMS->Caption(), "00:00:59");
  ClickAt(kSwitch);
  EXPECT_FALSE(form->Switch->Down());
}

TEST_F(TimeControlsTest, AStepWhileRingingStopsTheRinging) {
  ClickAt(kSwitch);
  program->Tick();  // 00:00 rings at once
  EXPECT_TRUE(Shown());
  ClickAt(kUp);
  EXPECT_FALSE(program->Timer().Ringing());
  form->HideMainForm();
  program->Tick();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(form->HMS->Caption(), "00:01:00");
}

TEST_F(TimeControlsTest, OptionSwitchesWriteTheSettingsAndTickTheCheckBoxes) {
  form->PowerOffSwitch->SetDown(true);
  form->PowerOffSwitchClick(nullptr);
  EXPECT_TRUE(form->SettingsFile.ReadBool("Misc", "Shutdown", false));
  EXPECT_TRUE(SettingsWindow()->PowerOffBox->Checked());
  form->TimerModeSwitch->SetDown(false);
  form->TimerModeSwitchClick(nullptr);
  EXPECT_FALSE(form->SettingsFile.ReadBool("Misc", "AsTimer", true));
  EXPECT_FALSE(SettingsWindow()->TimerModeBox->Checked());
  EXPECT_FALSE(Countdown());
  SettingsWindow()->TimerModeBox->SetChecked(true);  // from code: its handler runs
  EXPECT_TRUE(form->TimerModeSwitch->Down());
  EXPECT_TRUE(Countdown());
  EXPECT_TRUE(form->SettingsFile.ReadBool("Misc", "AsTimer", false));
}

TEST_F(TimeControlsTest, ActivationOnlyPutsTheOptionSwitchesDown) {
  EXPECT_TRUE(form->TimerModeSwitch->Down());  // AsTimer defaults to true
  EXPECT_FALSE(form->PowerOffSwitch->Down());
  form->PowerOffSwitch->SetDown(true);
  form->PowerOffSwitchClick(nullptr);
  form->SettingsFile.WriteBool("Misc", "ShutDown", false);  // changed behind the window's back
  form->FormActivate(nullptr);                              // the file says off: PowerOffSwitch stays down
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  form->PowerOffSwitch->SetDown(false);
  form->PowerOffSwitchClick(nullptr);
  form->SettingsFile.WriteBool("Misc", "ShutDown", true);
  form->FormActivate(nullptr);  // the file says on: down again
  EXPECT_TRUE(form->PowerOffSwitch->Down());
}

}  // namespace
