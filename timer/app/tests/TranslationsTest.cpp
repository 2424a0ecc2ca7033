// Requests and hotkeys turned into commands, with the timer idle and running: each input kind against
// the commands the controls would give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer/app/Translations.h"

namespace {

using K = TRequest::TKind;
using Way = TCommand::TPauseWay;

// Default-made and never switched on, so it stands for "nothing running" in the cases.
TTimerCore Idle() { return TTimerCore(); }
// Switched on at reading 0 and never ticked, so the ten minutes cannot run out while the cases are
// tried.
TTimerCore RunningCountdown() {
  TTimerCore timer;
  timer.SetTime(0, 10, 0);
  timer.Switch(true, 0);
  return timer;
}
// The mode goes before the time and the switch last, the same order the expected commands keep.
// Without a tick it stays waiting and never rings.
TTimerCore WaitingAlarmClock() {
  TTimerCore timer;
  timer.SetMode(TTimerMode::AlarmClock);
  timer.SetTime(7, 30, 0);
  timer.Switch(true, 0);
  return timer;
}

// The commands are only compared, not carried out. Whole lists are compared, so a missing, extra
// or swapped command fails the case. Stop and AddTime are tried both running and idle because the
// timer's state changes their answer: 1 h 15 min added to a running count is AddTime(75), from 1 *
// 60 + 15, while 20 minutes added to an idle timer become a new countdown.
TEST(RequestCommands, EachKindOfRequest) {
  // True means ring, which gives PowerOff(false) between the mode and the time. A request with no
  // ending gives no PowerOff command at all, so the option stays as it was.
  const TRequest::TEnding ring{true};
  // Not ringing: the action is passed on in PowerOff(true, TEndAction::Sleep).
  const TRequest::TEnding sleep{false, TEndAction::Sleep};
  struct Case {
    const char* name;
    TRequest request;
    TTimerCore timer;
    // In the order they are to be run; empty where the request asks for nothing.
    std::vector<TCommand> commands;
  } cases[] = {
      {"a countdown chooses the mode, sets the time, starts and shows",
       TRequest{K::Countdown, 1, 30},
       Idle(),
       {Command::Mode(TTimerMode::Countdown), Command::SetTime(1, 30), Command::Switch(true),
        Command::ShowWindow()}},
      {"an alarm the same in the other mode, over a running count",
       TRequest{K::Alarm, 7, 0},
       RunningCountdown(),
       {Command::Mode(TTimerMode::AlarmClock), Command::SetTime(7, 0), Command::Switch(true),
        Command::ShowWindow()}},
      {"an ending word to ring puts the option off",
       TRequest{K::Countdown, 0, 5, ring},
       Idle(),
       {Command::Mode(TTimerMode::Countdown), Command::PowerOff(false), Command::SetTime(0, 5),
        Command::Switch(true), Command::ShowWindow()}},
      {"an ending word for an action chooses it and puts the option on",
       TRequest{K::Alarm, 23, 0, sleep},
       Idle(),
       {Command::Mode(TTimerMode::AlarmClock), Command::PowerOff(true, TEndAction::Sleep),
        Command::SetTime(23, 0), Command::Switch(true), Command::ShowWindow()}},
      {"stop puts a running switch up", TRequest{K::Stop}, RunningCountdown(), {Command::Switch(false)}},
      {"stop with nothing running does nothing", TRequest{K::Stop}, Idle(), {}},
      {"show", TRequest{K::Show}, Idle(), {Command::ShowWindow()}},
      {"pause only pauses", TRequest{K::Pause}, RunningCountdown(), {Command::Pause(Way::Pause)}},
      {"resume only resumes", TRequest{K::Resume}, RunningCountdown(), {Command::Pause(Way::Resume)}},
      {"snooze", TRequest{K::Snooze}, RunningCountdown(), {Command::Snooze()}},
      {"added time counts in minutes",
       TRequest{K::AddTime, 1, 15},
       RunningCountdown(),
       {Command::AddTime(75)}},
      {"added time to the waiting alarm clock is asked all the same (and refused there)",
       TRequest{K::AddTime, 0, 5},
       WaitingAlarmClock(),
       {Command::AddTime(5)}},
      {"added time to nothing is a countdown of its own",
       TRequest{K::AddTime, 0, 20},
       Idle(),
       {Command::Mode(TTimerMode::Countdown), Command::SetTime(0, 20), Command::Switch(true),
        Command::ShowWindow()}},
      {"exit", TRequest{K::Exit}, RunningCountdown(), {Command::Exit()}},
  };
  // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(CommandsForRequest(c.request, c.timer), c.commands) << c.name;
}

// Here the timer's state comes as a plain flag, and StartStop asks for its opposite. FirstPreset
// skips "soon", which is no time, and turns "4m" into a countdown request of 0 hours 4 minutes.
TEST(HotkeyCommands, EachAction) {
  // The broken preset stands first and a second good one last, so taking simply the first or the
  // last entry would fail.
  const std::vector<TPreset> presets{{"Broken", "soon"}, {"Tea", "4m"}, {"Egg", "7m"}};
  struct Case {
    const char* name;
    THotkeyAction action;
    bool running;
    std::vector<TPreset> presets;
    // Empty when the key has nothing to do, as with no usable preset.
    std::optional<TCommand> command;
  } cases[] = {
      {"show or hide", THotkeyAction::ShowHide, false, presets, Command::ToggleWindow()},
      {"start when idle", THotkeyAction::StartStop, false, presets, Command::Switch(true)},
      {"stop when running", THotkeyAction::StartStop, true, presets, Command::Switch(false)},
      {"pause turns over", THotkeyAction::PauseResume, true, presets, Command::Pause(Way::Toggle)},
      {"five minutes", THotkeyAction::AddFiveMinutes, true, presets, Command::AddTime(5)},
      {"the first preset the menu offers, past a broken one", THotkeyAction::FirstPreset, false, presets,
       Command::StartRequest(TRequest{K::Countdown, 0, 4})},
      {"no preset offered", THotkeyAction::FirstPreset, false, {{"Broken", "soon"}}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandForHotkey(c.action, c.running, c.presets), c.command) << c.name;
}

}  // namespace
