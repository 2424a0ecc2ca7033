// Requests handed over by later starts: commands to the application.
#include "timer/main/MainWindow.h"
#include "timer/request/win/SessionClaim.h"

void TMainWindow::WMCopyData(TMessage& message) {
  const std::optional<TRequest> request = ReceivedRequest(message.LParam, HandOverKey);
  if (request) OnCommand(Command::StartRequest(*request));
  message.Result = request.has_value();
}
