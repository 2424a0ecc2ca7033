// THotKey: the system's hot-key field (the common controls' "msctls_hotkey32"): the user presses a
// combination and the field shows it. OnChange runs for the user's keys only, not for a value set by
// the program. The system's field knows Ctrl, Alt and Shift (not the Windows key).
#pragma once

#include <cstdint>

#include "SystemControl.h"

struct THotKeyValue {
  // A virtual-key code; 0: none.
  uint8_t Key = 0;
  bool Ctrl = false;
  bool Alt = false;
  bool Shift = false;
  bool operator==(const THotKeyValue&) const = default;
};

class THotKey : public TSystemControl {
 public:
  explicit THotKey(TComponent* owner);

  THotKeyValue Value() const { return value_; }
  void SetValue(THotKeyValue value);

  TNotifyEvent OnChange;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;
  TColor BackgroundColor() const override { return Color; }

 private:
  void SendValue();
  THotKeyValue value_;
};
