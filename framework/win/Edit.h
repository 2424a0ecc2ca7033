// TEdit: the system's one-line text field. The text is UTF-8 here and UTF-16 in the window; what the
// user types runs OnChange, text set from code does not, and leaving the field runs OnExit.
#pragma once

#include <string>

#include "SystemControl.h"

class TEdit : public TSystemControl {
 public:
  explicit TEdit(TComponent* owner);

  // The text is the control's caption: a screen reader hears it as the value, not as a name.
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text) { SetCaption(text); }

  // Takes digits only, as the system's field does with ES_NUMBER. Set before the window is made.
  bool NumbersOnly = false;

  TNotifyEvent OnChange;
  TNotifyEvent OnExit;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CommandNotified(WORD code) override;
  void TextChanged() override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  // The caption is taking the user's text from the window: nothing to send back.
  bool takingWindowText_ = false;
};
