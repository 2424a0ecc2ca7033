// A timer's state as the window shows it.
#include "View.h"

// Copies the timer's state and the caller's field, option and display text into one snapshot; a
// forced power-off shows the option as on even where the caller's flag is off.
TTimerView ViewOf(const TTimerCore& timer, TTimeField field, bool powerOff, const std::string& display) {
  return {
      .Hours = timer.Hours(),
      .Minutes = timer.Minutes(),
      .Field = field,
      .Display = display,
      .Running = timer.Running(),
      .Paused = timer.Paused(),
      .Ringing = timer.Ringing(),
      .Pausable = timer.Running() && !timer.Ringing() && timer.Mode() == TTimerMode::Countdown,
      .CanAddTime = timer.CanAddTime(),
      .Mode = timer.Mode(),
      .PowerOff = powerOff || timer.PowerOffForced(),
      .PowerOffForced = timer.PowerOffForced(),
  };
}
