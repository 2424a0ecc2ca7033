// The warning before an end action: shown while the timer's core says, answered through it.
#include "timer/core/Notice.h"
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
    // The answer counts at once: the window follows, and "now" carries the action out in this very
    // call.
    Warning->OnAnswer = [this](TWarningAnswer answer) { OnCommand(Command::WarningAnswer(answer)); };
  }
  const bool appearing = !Warning->Showing();
  const std::string sentence = EndActionWarning(warning->Action, warning->SecondsLeft);
  Warning->ShowWarning(sentence);
  if (!appearing) return;
  // Heard once as it appears, where there is a sound to ring with, and told in the tray.
  if (AlarmPlayer.DeviceID() != 0) AlarmPlayer.Play();
  Notify(WarningNotice(view_.Mode, view_.Hours, view_.Minutes, sentence));
}
