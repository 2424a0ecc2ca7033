// Controls drawn by the system: enabled and disabled as the system does it.
#include "SystemControl.h"

void TSystemControl::FillCreateParams(TCreateParams& params) {
  TWinControl::FillCreateParams(params);
  if (!Enabled()) params.Style |= WS_DISABLED;
}

void TSystemControl::EnabledChanged() {
  if (HandleAllocated()) (void)EnableWindow(Handle(), Enabled());
}
