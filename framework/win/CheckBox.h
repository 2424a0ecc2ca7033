// TCheckBox: the system's check box. Setting Checked, by the user or from code, runs the click
// handler whenever the state changes.
#pragma once

#include "SystemControl.h"

class TCheckBox : public TSystemControl {
 public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  bool checked_ = false;
};
