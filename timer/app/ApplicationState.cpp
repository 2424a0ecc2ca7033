// The commands carried out on the board and the options.
#include "ApplicationState.h"

#include "timer/app/Translations.h"

// Carries out commands on the board's first timer, the shown options and the settings, and gathers
// in a TOutcome what the caller has to do next. Run hands a fresh outcome to RunOne, which calls
// itself for the parts of a request so that they all fill the same one. Tick keeps the first
// timer's display text for View, so a view taken between ticks pairs the last ticked text with the
// timer's current state.
TApplicationState::TApplicationState(TAppSettings& settings) : settings_(settings) {
  // Has to come before Timer(), which is the board's front entry. The lambda reads the settings at
  // each call, not now, and holds this, so the object must stay at its address.
  board_.Add("", [this] { return settings_.EndPlan(); });
  Timer().SetMode(settings_.TimerMode());
  ShowOptionsOn();
}

TOutcome TApplicationState::Run(const TCommand& command, int64_t monotonic) {
  TOutcome outcome;
  RunOne(command, monotonic, outcome);
  return outcome;
}

void TApplicationState::RunOne(const TCommand& command, int64_t monotonic, TOutcome& outcome) {
  using K = TCommand::TKind;
  using Way = TCommand::TPauseWay;
  TTimerCore& timer = Timer();
  switch (command.Kind) {
    case K::Step:
      field_ = command.Field;
      timer.Step(command.Delta, command.Field, monotonic);
      outcome.Power = true;
      break;
    case K::SelectField:
      field_ = command.Field;
      outcome.Digits = TDigitsChange::ShowSelected;
      break;
    case K::Switch:
      timer.Switch(command.On, monotonic);
      outcome.Digits = TDigitsChange::HideBoth;
      outcome.Power = true;
      // A start records the timer's own mode and time, so a request must set both before its
      // switch.
      if (command.On)
        settings_.RememberStarted(TRequest{
            timer.Mode() == TTimerMode::Countdown ? TRequest::TKind::Countdown : TRequest::TKind::Alarm,
            timer.Hours(), timer.Minutes()});
      break;
    case K::Mode:
      settings_.WriteTimerMode(command.Mode);
      timer.SetMode(command.Mode);
      outcome.ModeOption = command.Mode;
      break;
    case K::PowerOff:
      // As the settings window would choose it.
      if (command.Action) settings_.WriteEndAction(*command.Action);
      if (!command.On) timer.SetPowerOffForced(false);  // the user's own choice from now on
      settings_.WritePowerOffOption(command.On);
      powerOff_ = command.On;
      outcome.PowerOffOption = command.On;
      break;
    case K::SetTime:
      ShowOptionsOn();  // the option as the file has it, before the count is armed
      timer.SetTime(command.Hours, command.Minutes, monotonic);
      break;
    case K::Pause: {
      // A toggle tries the pause first: a running countdown pauses and the resume is skipped,
      // while a paused one refuses the pause and resumes. Where neither takes effect, no tick is
      // asked for.
      const bool paused = command.Pause != Way::Resume && timer.Pause(monotonic);
      const bool resumed = !paused && command.Pause != Way::Pause && timer.Resume(monotonic);
      outcome.Tick = paused || resumed;
      break;
    }
    case K::Snooze:
      outcome.Tick = timer.Snooze(settings_.SnoozeMinutes(), monotonic);
      break;
    case K::AddTime:
      outcome.Tick = timer.AddTime(command.Minutes, monotonic);
      break;
    case K::WarningAnswer:
      outcome.Tick = timer.AnswerWarning(command.Answer, monotonic);
      break;
    case K::StartRequest:
      // The list is complete before its first part runs, so it goes by the timer as it stood. No
      // part is itself a StartRequest, so this nests one level.
      for (const TCommand& part : CommandsForRequest(*command.Request, timer))
        RunOne(part, monotonic, outcome);
      // Replaces whatever a part left in Tick: a stop with nothing running yields no parts and
      // still ticks.
      outcome.Tick = !outcome.Exit;
      break;
    case K::Refresh:
      outcome.Tick = true;
      break;
    case K::WindowActivated:
      ShowOptionsOn();
      outcome.Digits = TDigitsChange::HideBoth;
      break;
    case K::ShowWindow:
      outcome.Window = TOutcome::TWindow::Show;
      break;
    case K::HideWindow:
      outcome.Window = TOutcome::TWindow::Hide;
      break;
    case K::ToggleWindow:
      outcome.Window = TOutcome::TWindow::Toggle;
      break;
    case K::OpenSettings:
      outcome.OpenSettings = true;
      break;
    case K::OpenMenu:
      outcome.OpenMenu = true;
      break;
    case K::ShowTexts:
      outcome.ShowTexts = true;
      break;
    case K::Exit:
      outcome.Exit = true;
      break;
  }
}

std::vector<TEntryTick> TApplicationState::Tick(const TTimeOfDay& timeOfDay, int64_t monotonic) {
  std::vector<TEntryTick> ticks = board_.Tick(timeOfDay, monotonic);
  // Relies on the entry the constructor added; front() of an empty vector is undefined.
  display_ = ticks.front().Result.Display;
  return ticks;
}

TTimerView TApplicationState::View() const { return ViewOf(Timer(), field_, powerOff_, display_); }

TPowerPlan TApplicationState::Power(const TTimeOfDay& timeOfDay, int64_t monotonic) const {
  return board_.Power(powerOff_, timeOfDay, monotonic);
}

void TApplicationState::ShowOptionsOn() {
  if (settings_.PowerOffOption()) powerOff_ = true;
}
