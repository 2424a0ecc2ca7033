// Requests handed over by later starts, and the computer waking from sleep: commands to the
// application.
#include "timer/main/MainWindow.h"
#include "timer/request/win/SessionClaim.h"

void TMainWindow::WMCopyData(TMessage& message) {
  const std::optional<TRequest> request = ReceivedRequest(message.LParam, HandOverKey);
  if (request) OnCommand(Command::StartRequest(*request));
  message.Result = request.has_value();
}

// After a sleep the display follows at once: an alarm whose time passed rings, the count is true.
void TMainWindow::WMPowerBroadcast(TMessage& message) {
  if (message.WParam == PBT_APMRESUMEAUTOMATIC || message.WParam == PBT_APMRESUMESUSPEND)
    OnCommand(Command::Refresh());
  message.Result = TRUE;
}
