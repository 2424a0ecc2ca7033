// The warning before an end action: shown while the timer's core says, answered through it.
#include "timer/main/Clock.h"
#include "timer/main/MainWindow.h"
#include "timer/warning/WarningWindow.h"

// Made at the first warning: most runs never need it.
void TMainWindow::ShowWarning(const std::optional<TWarning>& warning) {
  if (!warning) {
    if (Warning && Warning->Showing()) Warning->HideWarning();
    return;
  }
  if (!Warning) {
    Warning = new TWarningWindow(this);
    Warning->OnAnswer = [this](TWarningAnswer answer) { AnswerWarning(answer); };
  }
  const bool appearing = !Warning->Showing();
  Warning->ShowWarning(EndActionWarning(warning->Action, warning->SecondsLeft));
  // Heard once as it appears, where there is a sound to ring with.
  if (appearing && AlarmPlayer.DeviceID() != 0) AlarmPlayer.Play();
}

// The answer counts at once: the window follows, and "now" carries the action out in this very call.
void TMainWindow::AnswerWarning(TWarningAnswer answer) {
  if (Core.AnswerWarning(answer, MonotonicMilliseconds())) SecondTimerTick(nullptr);
}
