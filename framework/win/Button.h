// TButton: the system's push button. A click by the mouse, Space or Enter while it has the focus, Enter
// anywhere on its form when it is the default button, or a screen reader's default action runs the click
// handler.
#pragma once

#include "SystemControl.h"

class TButton : public TSystemControl {
 public:
  explicit TButton(TComponent* owner);

  // The button Enter presses wherever the focus is on the form (unless on another button), drawn with
  // the heavier frame. Set before the window is made.
  bool Default = false;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;
};
