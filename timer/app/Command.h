// One input to the application, whatever made it: a click on the skin, a key, a tray menu item, a
// global hotkey, a later start's hand-over, the warning's buttons, a screen reader's default action or
// the settings window. A plain value: what is asked, not who asked, so every input is one of these and
// the application has one way in. No windows.h here: the translations into commands are tested natively.
#pragma once

#include <optional>

#include "timer/core/EndAction.h"
#include "timer/core/TimerCore.h"
#include "timer/request/Request.h"

struct TCommand {
  enum class TKind {
    // Delta (+1 or -1) on Field, as a step button does.
    Step,
    // Field becomes the one the steps change.
    SelectField,
    // On: the switch put down (start) or up (stop).
    Switch,
    // Mode: the option shared by the mode switch and the settings window.
    Mode,
    // On: the power-off option; Action, where words chose one, becomes the chosen end action.
    PowerOff,
    // Hours and Minutes become the set time, as a request sets it.
    SetTime,
    // A running countdown stands still or goes on (Pause says which).
    Pause,
    Snooze,
    // Minutes more for the running count.
    AddTime,
    // Answer: a button of the warning before an end action.
    WarningAnswer,
    // Request: a request of the command line's grammar (a preset, a recent time, a later start).
    StartRequest,
    // The display follows at once, not at the next second: after the computer slept.
    Refresh,
    // The main window came to the front: it shows the power-off option as the settings file has it.
    WindowActivated,
    ShowWindow,
    HideWindow,
    // Shown if hidden, hidden if shown.
    ToggleWindow,
    OpenSettings,
    // The tray's menu at the mouse pointer (the skin's menu button).
    OpenMenu,
    // The language changed: every text again.
    ShowTexts,
    Exit,
  };
  // Which way a pause goes: the keys and the menu turn it over, a request says.
  enum class TPauseWay { Toggle, Pause, Resume };

  TKind Kind = TKind::ShowWindow;
  int Delta = 0;
  TTimeField Field = TTimeField::Minutes;
  bool On = false;
  TTimerMode Mode = TTimerMode::Countdown;
  std::optional<TEndAction> Action = std::nullopt;
  int Hours = 0;
  int Minutes = 0;
  TPauseWay Pause = TPauseWay::Toggle;
  TWarningAnswer Answer = TWarningAnswer::Cancel;
  std::optional<TRequest> Request = std::nullopt;

  bool operator==(const TCommand&) const = default;
};

// The commands by their kinds, with what each carries.
namespace Command {
inline TCommand Step(int delta, TTimeField field) {
  return {.Kind = TCommand::TKind::Step, .Delta = delta, .Field = field};
}
inline TCommand SelectField(TTimeField field) {
  return {.Kind = TCommand::TKind::SelectField, .Field = field};
}
inline TCommand Switch(bool on) { return {.Kind = TCommand::TKind::Switch, .On = on}; }
inline TCommand Mode(TTimerMode mode) { return {.Kind = TCommand::TKind::Mode, .Mode = mode}; }
inline TCommand PowerOff(bool on, std::optional<TEndAction> action = std::nullopt) {
  return {.Kind = TCommand::TKind::PowerOff, .On = on, .Action = action};
}
inline TCommand SetTime(int hours, int minutes) {
  return {.Kind = TCommand::TKind::SetTime, .Hours = hours, .Minutes = minutes};
}
inline TCommand Pause(TCommand::TPauseWay way) { return {.Kind = TCommand::TKind::Pause, .Pause = way}; }
inline TCommand Snooze() { return {.Kind = TCommand::TKind::Snooze}; }
inline TCommand AddTime(int minutes) { return {.Kind = TCommand::TKind::AddTime, .Minutes = minutes}; }
inline TCommand WarningAnswer(TWarningAnswer answer) {
  return {.Kind = TCommand::TKind::WarningAnswer, .Answer = answer};
}
inline TCommand StartRequest(const TRequest& request) {
  return {.Kind = TCommand::TKind::StartRequest, .Request = request};
}
inline TCommand Refresh() { return {.Kind = TCommand::TKind::Refresh}; }
inline TCommand WindowActivated() { return {.Kind = TCommand::TKind::WindowActivated}; }
inline TCommand ShowWindow() { return {.Kind = TCommand::TKind::ShowWindow}; }
inline TCommand HideWindow() { return {.Kind = TCommand::TKind::HideWindow}; }
inline TCommand ToggleWindow() { return {.Kind = TCommand::TKind::ToggleWindow}; }
inline TCommand OpenSettings() { return {.Kind = TCommand::TKind::OpenSettings}; }
inline TCommand OpenMenu() { return {.Kind = TCommand::TKind::OpenMenu}; }
inline TCommand ShowTexts() { return {.Kind = TCommand::TKind::ShowTexts}; }
inline TCommand Exit() { return {.Kind = TCommand::TKind::Exit}; }
}  // namespace Command
