// The view a command yields, and what it says is to follow (a tick, the sleep plan, the window), with
// the settings the commands read and write held in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer/app/ApplicationState.h"

namespace {

using K = TRequest::TKind;
using Way = TCommand::TPauseWay;

// Runs commands against an application state whose settings live in memory, then checks the
// outcome, the view and the settings written. The fake lists its writes as words in the order they
// came, so a test can check order as well as content. The fixture's Run and Ticked share one
// hand-set monotonic reading, now, so time passes only where a test raises it.
class TestSettings : public TAppSettings {
 public:
  TTimerMode TimerMode() const override { return mode; }
  bool PowerOffOption() const override { return powerOff; }
  int SnoozeMinutes() const override { return 9; }
  TEndPlan EndPlan() const override { return {powerOff, action, 0}; }
  // Recorded but not stored, unlike the next two writes: TimerMode() goes on giving what the test
  // put in mode.
  void WriteTimerMode(TTimerMode mode) override {
    writes.push_back(mode == TTimerMode::Countdown ? "AsTimer=1" : "AsTimer=0");
  }
  void WritePowerOffOption(bool on) override {
    powerOff = on;
    writes.push_back(on ? "ShutDown=1" : "ShutDown=0");
  }
  void WriteEndAction(TEndAction chosen) override {
    action = chosen;
    writes.push_back("EndAction=" + EndActionWord(chosen));
  }
  void RememberStarted(const TRequest& time) override { writes.push_back("recent " + RequestWords(time)); }

  TTimerMode mode = TTimerMode::Countdown;
  bool powerOff = false;
  TEndAction action = TEndAction::PowerOff;
  std::vector<std::string> writes;
};

class ApplicationStateTest : public ::testing::Test {
 protected:
  TOutcome Run(const TCommand& command) { return state.Run(command, now); }
  // The time of day is fixed at noon, which is what a stopped timer displays.
  TTimerView Ticked() {
    (void)state.Tick({12, 0, 0}, now);
    return state.View();
  }

  TestSettings settings;
  // Declared after settings, since members are built in that order and the constructor already
  // reads the settings it keeps a reference to.
  TApplicationState state{settings};
  int64_t now = 1'000'000;
};

TEST_F(ApplicationStateTest, SettingTheTimeWithTheControls) {
  EXPECT_EQ(state.View().Field, TTimeField::Minutes);  // the steps change the minutes at first
  EXPECT_EQ(Run(Command::SelectField(TTimeField::Hours)).Digits, TDigitsChange::ShowSelected);
  EXPECT_EQ(state.View().Field, TTimeField::Hours);
  const TOutcome step = Run(Command::Step(+1, TTimeField::Hours));
  EXPECT_TRUE(step.Power);
  EXPECT_FALSE(step.Tick);  // the display keeps its second
  (void)Run(Command::Step(-1, TTimeField::Minutes));
  // From 0:00 the hour step gives 1:00, and the minute step back gives 1:59, not 0:59: the minutes
  // wrap round without touching the hour.
  EXPECT_EQ(state.View().Hours, 1);
  EXPECT_EQ(state.View().Minutes, 59);
  // The step chose its own field; no SelectField came in between.
  EXPECT_EQ(state.View().Field, TTimeField::Minutes);
}

TEST_F(ApplicationStateTest, TheSwitchStartsAndTheFirstTickShowsTheFullTime) {
  (void)Run(Command::Step(+1, TTimeField::Minutes));
  const TOutcome start = Run(Command::Switch(true));
  EXPECT_EQ(start.Digits, TDigitsChange::HideBoth);
  EXPECT_TRUE(start.Power);
  EXPECT_EQ(settings.writes, std::vector<std::string>{"recent 1m"});
  TTimerView view = Ticked();
  EXPECT_TRUE(view.Running);
  EXPECT_TRUE(view.Pausable);
  EXPECT_EQ(view.Display, "00:01:00");
  // The monotonic clock counts milliseconds, so this is one second and the display goes from
  // 00:01:00 to 00:00:59.
  now += 1000;
  EXPECT_EQ(Ticked().Display, "00:00:59");
  (void)Run(Command::Switch(false));
  view = Ticked();
  EXPECT_FALSE(view.Running);
  EXPECT_EQ(view.Display, "12:00:00");
  EXPECT_EQ(settings.writes.size(), 1u);  // only a start is remembered
}

TEST_F(ApplicationStateTest, PauseTurnsOverAndTicksOnlyWhenItChanged) {
  EXPECT_FALSE(Run(Command::Pause(Way::Toggle)).Tick);  // nothing runs
  (void)Run(Command::SetTime(0, 5));
  (void)Run(Command::Switch(true));
  EXPECT_TRUE(Run(Command::Pause(Way::Toggle)).Tick);
  EXPECT_TRUE(state.View().Paused);
  // Already paused, and Way::Pause rules out the resume, so nothing changes and no tick follows.
  // The toggle after it does resume.
  EXPECT_FALSE(Run(Command::Pause(Way::Pause)).Tick);
  EXPECT_TRUE(Run(Command::Pause(Way::Toggle)).Tick);
  EXPECT_FALSE(state.View().Paused);
}

TEST_F(ApplicationStateTest, ARequestRunsAsItsCommandsAndTicksOnce) {
  // The false in the ending means it does not ring, so the request turns the power-off option on
  // and chooses sleep.
  const TOutcome outcome =
      Run(Command::StartRequest(TRequest{K::Alarm, 7, 30, TRequest::TEnding{false, TEndAction::Sleep}}));
  EXPECT_TRUE(outcome.Tick);
  EXPECT_EQ(outcome.Window, TOutcome::TWindow::Show);
  // The settings window's boxes follow.
  EXPECT_EQ(outcome.ModeOption, TTimerMode::AlarmClock);
  EXPECT_EQ(outcome.PowerOffOption, true);
  // The order follows the commands: the mode first, then the ending, with the action written ahead
  // of the option, and the recent time last, as the switch goes down.
  EXPECT_EQ(settings.writes,
            (std::vector<std::string>{"AsTimer=0", "EndAction=sleep", "ShutDown=1", "recent 7:30"}));
  const TTimerView view = state.View();
  EXPECT_EQ(view.Mode, TTimerMode::AlarmClock);
  EXPECT_TRUE(view.PowerOff);
  EXPECT_TRUE(view.Running);
  EXPECT_EQ(view.Hours, 7);
  EXPECT_EQ(view.Minutes, 30);
  // The power-off alarm keeps the system awake; the option shown is what sleep goes by.
  EXPECT_TRUE(state.Power({12, 0, 0}, now).KeepAwake);

  // The outcome is a new one for each Run, so nothing of the alarm request carries over. The exit
  // alone keeps the request's closing tick away.
  const TOutcome exit = Run(Command::StartRequest(TRequest{K::Exit}));
  EXPECT_TRUE(exit.Exit);
  EXPECT_FALSE(exit.Tick);
}

TEST_F(ApplicationStateTest, SnoozeAndAddedTimeTickWhereTheyApply) {
  EXPECT_FALSE(Run(Command::Snooze()).Tick);
  // The bare command adds to a running count or does nothing; starting a countdown instead is left
  // to the translation of an AddTime request.
  EXPECT_FALSE(Run(Command::AddTime(5)).Tick);
  (void)Run(Command::SetTime(0, 0));
  (void)Run(Command::Switch(true));
  // A countdown of 0:00 is due at once, so the first tick already rings without now being moved.
  EXPECT_TRUE(Ticked().Ringing);
  EXPECT_TRUE(Run(Command::Snooze()).Tick);
  const TTimerView view = Ticked();
  EXPECT_FALSE(view.Ringing);
  // The fake's SnoozeMinutes() is 9, and now has not moved since the snooze, so the full nine
  // minutes show. One added minute then makes 00:10:00.
  EXPECT_EQ(view.Display, "00:09:00");  // the settings' snooze
  EXPECT_TRUE(Run(Command::AddTime(1)).Tick);
  EXPECT_EQ(Ticked().Display, "00:10:00");
}

TEST_F(ApplicationStateTest, ThePowerOffOptionIsShownOnFromTheFileAndOffOnlyByTheUser) {
  settings.powerOff = true;
  // The state was built while the fake still had the option off, and View() does not read the
  // settings.
  EXPECT_FALSE(state.View().PowerOff);  // read as the window is activated
  EXPECT_EQ(Run(Command::WindowActivated()).Digits, TDigitsChange::HideBoth);
  EXPECT_TRUE(state.View().PowerOff);
  settings.powerOff = false;
  (void)Run(Command::WindowActivated());
  EXPECT_TRUE(state.View().PowerOff);  // never put up behind the user's back
  // Both sources of the shown option are now on. The view joins them with an or, so it turns off
  // only if the command clears the two of them.
  state.Timer().SetPowerOffForced(true);
  (void)Run(Command::PowerOff(false));
  EXPECT_FALSE(state.View().PowerOff);  // and the forced action goes with it
  EXPECT_FALSE(state.Timer().PowerOffForced());
}

TEST_F(ApplicationStateTest, TheTimerStartsInTheModeTheSettingsChoose) {
  settings.mode = TTimerMode::AlarmClock;
  // A second state on the same settings reads the mode as it is built; the fixture's own, built
  // earlier, keeps the countdown.
  TApplicationState alarm(settings);
  EXPECT_EQ(alarm.View().Mode, TTimerMode::AlarmClock);
  EXPECT_EQ(state.View().Mode, TTimerMode::Countdown);
}

TEST_F(ApplicationStateTest, WindowCommandsOnlyAskTheWindow) {
  EXPECT_TRUE(Run(Command::Refresh()).Tick);
  EXPECT_EQ(Run(Command::ShowWindow()).Window, TOutcome::TWindow::Show);
  EXPECT_EQ(Run(Command::HideWindow()).Window, TOutcome::TWindow::Hide);
  EXPECT_EQ(Run(Command::ToggleWindow()).Window, TOutcome::TWindow::Toggle);
  EXPECT_TRUE(Run(Command::OpenSettings()).OpenSettings);
  EXPECT_TRUE(Run(Command::OpenMenu()).OpenMenu);
  EXPECT_TRUE(Run(Command::ShowTexts()).ShowTexts);
  EXPECT_TRUE(Run(Command::Exit()).Exit);
  // Refresh asks for a tick but runs none, and the other commands here just fill in the outcome.
  // The view therefore still equals that of an untouched timer, compared field by field.
  EXPECT_EQ(state.View(), ViewOf(TTimerCore(), TTimeField::Minutes, false, ""));
  EXPECT_TRUE(settings.writes.empty());
}

}  // namespace
