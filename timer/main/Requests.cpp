// The computer waking from sleep: a command to the application.
#include "timer/main/MainWindow.h"

// After a sleep the display follows at once: an alarm whose time passed rings, the count is true.
void TMainWindow::WMPowerBroadcast(TMessage& message) {
  if (message.WParam == PBT_APMRESUMEAUTOMATIC || message.WParam == PBT_APMRESUMESUSPEND)
    OnCommand(Command::Refresh());
  message.Result = TRUE;
}
