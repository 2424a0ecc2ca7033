// Requests and hotkeys as commands.
#include "Translations.h"

// Turns a request or a hotkey into the commands that carry it out, without running them or
// changing the timer. Whether the timer runs decides between stopping and doing nothing, and
// between adding time and starting a new countdown. An alarm at 7:30 that ends in sleep becomes
// the alarm clock mode, the power-off option on with sleep, the time 7:30, the switch down and the
// window shown.
std::vector<TCommand> CommandsForRequest(const TRequest& request, const TTimerCore& timer) {
  using K = TRequest::TKind;
  using Way = TCommand::TPauseWay;
  switch (request.Kind) {
    case K::Countdown:
    case K::Alarm: {
      std::vector<TCommand> commands{
          Command::Mode(request.Kind == K::Countdown ? TTimerMode::Countdown : TTimerMode::AlarmClock)};
      // The words say what every later end does too.
      if (request.Ending)
        commands.push_back(Command::PowerOff(
            !request.Ending->Ring,
            request.Ending->Ring ? std::nullopt : std::optional<TEndAction>(request.Ending->Action)));
      // The time goes before the switch because the switch starts, and has remembered, what is set
      // by then.
      commands.insert(commands.end(), {Command::SetTime(request.Hours, request.Minutes),
                                       Command::Switch(true), Command::ShowWindow()});
      return commands;
    }
    case K::Stop:
      if (!timer.Running()) return {};
      return {Command::Switch(false)};
    case K::Show:
      return {Command::ShowWindow()};
    case K::Pause:
      return {Command::Pause(Way::Pause)};
    case K::Resume:
      return {Command::Pause(Way::Resume)};
    case K::Snooze:
      return {Command::Snooze()};
    // The new request carries no ending, so the power-off option stays as it is. Its kind is
    // Countdown, so the call nests once. With a count running, 1 hour 30 is added as 90 minutes.
    case K::AddTime:
      // Added to nothing, the time is a countdown of its own.
      if (!timer.Running())
        return CommandsForRequest(TRequest{K::Countdown, request.Hours, request.Minutes}, timer);
      return {Command::AddTime(request.Hours * 60 + request.Minutes)};
    case K::Exit:
      return {Command::Exit()};
  }
  return {};
}

std::optional<TCommand> CommandForHotkey(THotkeyAction action, bool running,
                                         const std::vector<TPreset>& presets) {
  switch (action) {
    case THotkeyAction::ShowHide:
      return Command::ToggleWindow();
    case THotkeyAction::StartStop:
      // The switch is turned over from the caller's running, so that has to be read just before.
      return Command::Switch(!running);
    case THotkeyAction::PauseResume:
      return Command::Pause(TCommand::TPauseWay::Toggle);
    case THotkeyAction::AddFiveMinutes:
      return Command::AddTime(5);
    case THotkeyAction::FirstPreset:
      // The first the tray menu offers: a preset the file holds broken is passed over there too.
      for (const TPreset& preset : presets)
        if (const TPresetCheck check = CheckPreset(preset); check.Request)
          return Command::StartRequest(*check.Request);
      return std::nullopt;
  }
  return std::nullopt;
}
