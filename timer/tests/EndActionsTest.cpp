// The end actions as the main window carries them out: the warning shown before them and answered
// with its buttons, the system asked for each action, a refusal told once, a hand-edited settings file,
// and the count's own controls (pause and resume by key, menu and screen reader; snooze; added time).
#include "MainWindowFixture.h"
#include "ScreenUser.h"
#include "timer/warning/WarningWindow.h"

namespace {

using K = TRequest::TKind;

// Drives the timer through its last seconds and compares what it asked of the system with the text
// recorded in g_endCalls. The tests write the settings first, start a count with Perform, then
// move the fake clock with After, so no real time passes. An action is carried out by the tick
// that reaches zero, or by the warning's own button. The recorded calls, the main window's display
// and the settings file share one running program, so cases in a loop inherit what the previous
// case left, and loops that compare single cases clear the calls first.
class EndActionsTest : public MainWindowFixture {
 protected:
  void Choose(const char* action, int warningSeconds) {
    WriteSetting(form->SettingsFile, Setting::ShutDown, true);
    WriteSetting(form->SettingsFile, Setting::EndAction, action);
    WriteSetting(form->SettingsFile, Setting::WarningSeconds, warningSeconds);
  }
  // The monotonic clock moves on, and the second ticks.
  void After(int64_t milliseconds) {
    // The clock has to move before the tick, because the tick is what makes the program look at
    // it. A jump of any length is followed by one tick only: After(49'000) is a single late tick,
    // not 49 of them.
    g_fakeMonotonic += milliseconds;
    program->Tick();
  }
  bool WarningShown() const {
    // The window pointer is tested first, as it can be null; a window that exists but is hidden
    // also counts as not shown.
    return program->Warning().Window() && IsWindowVisible(program->Warning().Window()->Handle());
  }
  // A click of the warning's button as the system's button reports it.
  void Press(TButton* button) { (void)SendMessageW(button->Handle(), BM_CLICK, 0, 0); }
};

TEST_F(EndActionsTest, EachActionAsksTheSystemAfterItsWarning) {
  // The quotes belong to the stored value. The expected call below has the path without them, then
  // the arguments unchanged, then the program's folder, and existingFiles lists the unquoted path
  // as well.
  WriteSetting(form->SettingsFile, Setting::EndProgram,
               "\"C:\\Tools\\run.exe\"");  // as "Copy as path" gives it
  WriteSetting(form->SettingsFile, Setting::EndProgramArguments, "--now \"a b\"");
  g_endCalls.existingFiles = {"C:\\Tools\\run.exe"};
  struct Case {
    const char* word;
    const char* call;
  } cases[] = {
      {"off", "end session 5"},
      {"restart", "end session 6"},
      {"signout", "end session 4"},
      {"sleep", "suspend"},
      {"hibernate", "hibernate"},
      {"lock", "lock"},
      {"program", "start C:\\Tools\\run.exe | --now \"a b\" | C:\\Tools"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    g_endCalls.calls.clear();
    Choose(c.word, 10);
    program->Perform({K::Countdown, 0, 1});
    // With a count of 60 seconds and a warning of 10, this leaves 11 seconds and no warning; one
    // second more leaves 10 and brings it up; the last 10 reach zero.
    After(49'000);
    EXPECT_FALSE(WarningShown()) << "eleven seconds before the end";
    After(1'000);
    ASSERT_TRUE(WarningShown());
    EXPECT_TRUE(g_endCalls.calls.empty());
    After(10'000);
    EXPECT_FALSE(WarningShown()) << "the warning goes before the action comes";
    // Comparing the whole list also proves that the action was asked for once, since the list was
    // emptied at the top of the loop.
    EXPECT_EQ(g_endCalls.calls, std::vector<std::string>{c.call});
    EXPECT_FALSE(form->Switch->Down());
  }
}

// "LightShutdown" lets programs refuse every action that closes them, and no other.
TEST_F(EndActionsTest, LightShutdownHoldsForEveryActionThatClosesPrograms) {
  WriteSetting(form->SettingsFile, Setting::LightShutdown, true);
  for (const char* action : {"off", "restart", "signout", "lock"}) {
    Choose(action, 0);
    program->Perform({K::Countdown, 0, 1});
    After(60'000);
  }
  // The calls are not cleared between the actions, so their order is the loop's order. Each
  // closing action has a number 4 lower than without the setting (5, 6 and 4 become 1, 2 and 0),
  // while "lock" is unchanged.
  EXPECT_EQ(g_endCalls.calls,
            (std::vector<std::string>{"end session 1", "end session 2", "end session 0", "lock"}));
}

TEST_F(EndActionsTest, TheWarningsButtons) {
  struct Case {
    const char* name;
    // A pointer to member lets the table name a button before there is a window; it is applied to
    // the warning only once that is known to be shown.
    TButton* TWarningWindow::*button;
    // What the timer shows and asked the system right after the answer.
    bool running;
    const char* display;
    size_t calls;
  } cases[] = {
      {"cancel", &TWarningWindow::CancelButton, false, "12:00:00", 0},
      {"postpone by 5 minutes", &TWarningWindow::PostponeShortButton, true, "00:05:30", 0},
      {"postpone by 15 minutes", &TWarningWindow::PostponeLongButton, true, "00:15:30", 0},
      {"now", &TWarningWindow::NowButton, false, "12:00:00", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_endCalls.calls.clear();
    Choose("lock", 60);
    program->Perform({K::Countdown, 0, 1});
    // Half of the one-minute count is left when the button is pressed, so postponing by 5 minutes
    // shows 00:05:30 and by 15 minutes 00:15:30.
    After(30'000);
    ASSERT_TRUE(WarningShown());
    Press(program->Warning().Window()->*c.button);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(program->Timer().Running(), c.running);
    EXPECT_EQ(form->Switch->Down(), c.running);
    EXPECT_EQ(form->HMS->Caption(), c.display);
    EXPECT_EQ(g_endCalls.calls.size(), c.calls);
    // A postponed count is still running and would end later, so only the stopping answers are
    // checked for silence. The next case's Perform replaces the count left running.
    if (c.running) continue;
    After(60'000);
    EXPECT_EQ(g_endCalls.calls.size(), c.calls) << "nothing comes later";
  }
}

TEST_F(EndActionsTest, ARefusedActionIsToldOnceAndTheTimerGoesIdle) {
  Choose("program", 0);
  WriteSetting(form->SettingsFile, Setting::EndProgram, "C:\\nowhere\\missing.exe");
  User user;
  program->Perform({K::Countdown, 0, 1});
  After(60'000);
  // Two more ticks after the refusal show that neither the report nor the attempt is repeated.
  After(1'000);
  After(1'000);
  const std::vector<std::string> seen = user.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("C:\\nowhere\\missing.exe"), std::string::npos) << seen[0];
  EXPECT_FALSE(program->Timer().Running());
  EXPECT_TRUE(g_endCalls.calls.empty());
}

// A hand-edited file: an unknown action is the power-off an old file meant; a warning out of range is
// the nearest of none and ten minutes; never a silent action, never a crash.
TEST_F(EndActionsTest, AHandEditedFileGetsTheDefaults) {
  struct Case {
    const char* action;
    const char* warning;
    int warnedAt;  // seconds before the end; 0: no warning
    const char* call;
  } cases[] = {
      {"explode", "60", 60, "end session 5"}, {"", "60", 60, "end session 5"},
      {"SLEEP", "4000", 600, "suspend"},      {"lock", "-5", 0, "lock"},
      {"lock", "soon", 60, "lock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.warning);
    g_endCalls.calls.clear();
    // Written as raw strings, since Choose takes a number for the warning and could not store
    // "soon".
    form->SettingsFile.WriteString("Misc", "ShutDown", "1");
    form->SettingsFile.WriteString("Misc", "EndAction", c.action);
    form->SettingsFile.WriteString("Misc", "WarningSeconds", c.warning);
    program->Perform({K::Countdown, 0, 11});
    // Of the 660 seconds 601 are left, one more than the longest warning, so even 4000, held to
    // 600, is not shown yet.
    After(660'000 - 601'000);
    EXPECT_FALSE(WarningShown());
    // Stops exactly where the warning is due: for 60 it moves 541 seconds on and leaves 60.
    // Without a warning it leaves one second, to show that none came.
    After(601'000 - (c.warnedAt ? c.warnedAt * 1000 : 1000));
    EXPECT_EQ(WarningShown(), c.warnedAt != 0);
    After(c.warnedAt ? c.warnedAt * 1000 : 1000);
    EXPECT_EQ(g_endCalls.calls, std::vector<std::string>{c.call});
  }
}

TEST_F(EndActionsTest, PauseAndResumeByKeyMenuAndScreenReader) {
  program->Perform({K::Countdown, 0, 5});
  After(1'000);
  const std::string shown = form->HMS->Caption();
  struct Way {
    const char* name;
    std::function<void()> act;
  } ways[] = {
      {"the P key", [this] { (void)SendMessageW(form->Handle(), WM_KEYDOWN, 'P', 0); }},
      {"the Pause key", [this] { (void)SendMessageW(form->Handle(), WM_KEYDOWN, VK_PAUSE, 0); }},
      {"the tray menu",
       [this] {
         trayMenu->UpdateCountItems();
         trayMenu->PauseItem->OnClick(trayMenu->PauseItem);
       }},
      {"a screen reader's default action", [this] { form->HMS->AccessibleAction(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.act();
    ASSERT_TRUE(program->Timer().Paused());
    // The clock runs on by 30 seconds while paused; resuming must not take them off the count,
    // which the unchanged caption after the second act() proves.
    After(30'000);
    EXPECT_EQ(form->HMS->Caption(), shown);
    EXPECT_NE(tray->Tip().find("(пауза)"), std::string::npos) << tray->Tip();
    trayMenu->UpdateCountItems();
    EXPECT_EQ(trayMenu->PauseItem->Caption, "Продолжить отсчёт");
    EXPECT_EQ(form->HMS->Describe().DefaultAction, "Продолжить");
    way.act();
    EXPECT_FALSE(program->Timer().Paused());
    EXPECT_EQ(form->HMS->Caption(), shown) << "it goes on from where it stood";
  }
  After(1'000);
  EXPECT_NE(form->HMS->Caption(), shown);
}

TEST_F(EndActionsTest, TheCountsMenuItemsFollowTheTimer) {
  // The flags come in the order pause, snooze, then one, five and fifteen minutes more; the items
  // are refreshed first, so each call reads the timer's present state.
  auto enabled = [this] {
    trayMenu->UpdateCountItems();
    return std::vector<bool>{trayMenu->PauseItem->Enabled, trayMenu->SnoozeItem->Enabled,
                             trayMenu->AddMinuteItem->Enabled, trayMenu->AddFiveMinutesItem->Enabled,
                             trayMenu->AddFifteenMinutesItem->Enabled};
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false})) << "idle";
  program->Perform({K::Countdown, 0, 1});
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, true, true})) << "counting";
  trayMenu->AddFiveMinutesItem->OnClick(nullptr);
  EXPECT_EQ(form->HMS->Caption(), "00:06:00");
  // One minute plus the five added is 360 seconds, so this tick lands on the end and the ringing
  // starts.
  After(360'000);
  ASSERT_TRUE(program->Timer().Ringing());
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, true})) << "ringing";
  EXPECT_EQ(trayMenu->SnoozeItem->Caption, "Отложить звонок на 5 мин");
  trayMenu->SnoozeItem->OnClick(nullptr);
  EXPECT_FALSE(program->Timer().Ringing());
  EXPECT_EQ(form->HMS->Caption(), "00:05:00");
  After(300'000);
  EXPECT_TRUE(program->Timer().Ringing()) << "rings again after the snooze";
  program->Perform({K::Alarm, 7, 30});
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false})) << "the alarm clock waits";
}

// A word after the time chooses what every later end does, as the settings window would.
TEST_F(EndActionsTest, AnActionWordFromTheCommandLineBecomesTheChoice) {
  program->Perform({K::Countdown, 0, 45, TRequest::TEnding{.Action = TEndAction::Hibernate}});
  EXPECT_TRUE(ReadSetting(form->SettingsFile, Setting::ShutDown));
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::EndAction), "hibernate");
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  EXPECT_TRUE(SettingsWindow()->PowerOffBox->Checked());
  // Asking for a ring turns the end action off but leaves the stored word alone, so "hibernate"
  // survives.
  program->Perform({K::Countdown, 0, 45, TRequest::TEnding{.Ring = true}});
  EXPECT_FALSE(ReadSetting(form->SettingsFile, Setting::ShutDown));
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::EndAction), "hibernate") << "kept for the next time";
  EXPECT_FALSE(form->PowerOffSwitch->Down());
}

TEST_F(EndActionsTest, AddedTimeFromTheCommandLineStartsACountWhenNoneRuns) {
  program->Perform({K::AddTime, 0, 15});
  EXPECT_TRUE(program->Timer().Running());
  EXPECT_EQ(form->HMS->Caption(), "00:15:00");
  // The first request started the count; this one adds to it, an hour on top of 15 minutes.
  program->Perform({K::AddTime, 1, 0});
  EXPECT_EQ(form->HMS->Caption(), "01:15:00");
}

}  // namespace
