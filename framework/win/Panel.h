// TPanel: a windowed area in one colour with a bevel round its edge, holding other controls.
#pragma once

#include "WinControl.h"

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);

  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);

  // Reached with Tab and clicked with Space or Enter; shows a focus frame while it has the focus.
  // Set before the window is made.
  bool TabStop = false;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void PaintWindow(TCanvas& canvas) override;
  bool HandleMessage(TMessage& message) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  // The control the panel lies in at the top: its form.
  TWinControl* Root();

  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  int bevelWidth_ = 1;
};
