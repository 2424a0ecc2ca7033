// TCheckBox: the system's check box. Setting Checked, by the user or from code, runs the click
// handler whenever the state changes.
#pragma once

#include "WinControl.h"

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void EnabledChanged() override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  bool checked_ = false;
};
