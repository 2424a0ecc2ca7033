// The wake from sleep heard through the window's power messages.
#include "SleepWakeKeeper.h"

#include <utility>

void TSleepWakeKeeper::Attach(TForm& window, TCommandHandler onCommand) {
  window.BindMessage(WM_POWERBROADCAST, [onCommand = std::move(onCommand)](TMessage& message) {
    if (message.WParam == PBT_APMRESUMEAUTOMATIC || message.WParam == PBT_APMRESUMESUSPEND)
      onCommand(Command::Refresh());
    message.Result = TRUE;
  });
}
