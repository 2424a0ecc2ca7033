// TRadioButton: the system's radio button, checked by the program rather than by the system. The radio
// buttons of one parent are a group: a click checks one and unchecks the others, and becoming checked,
// by the user or from code, runs its click handler.
#pragma once

#include "SystemControl.h"

class TRadioButton : public TSystemControl {
 public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // Whether Tab stops here: as in a dialog, at one radio button of the group, the checked one, or the
  // first that can take the focus while the checked one cannot; the arrows move within the group.
  bool GroupTabStop() const;

  void AccessibleAction() override { SetChecked(true); }

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  bool checked_ = false;
};
