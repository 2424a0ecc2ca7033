// TSystemControl: a control the system draws, a window of one of its classes (button, field, list box).
// The system greys it and refuses its input while it is disabled, so its window follows Enabled.
#pragma once

#include "WinControl.h"

class TSystemControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

 protected:
  // A control disabled before its window is made gets a disabled window.
  void FillCreateParams(TCreateParams& params) override;
  void EnabledChanged() override;
};
