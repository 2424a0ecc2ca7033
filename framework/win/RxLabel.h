// TRxLabel: a label with a drop shadow falling towards the top left.
#pragma once

#include "Label.h"

class TRxLabel : public TLabel {
 public:
  explicit TRxLabel(TComponent* owner) : TLabel(owner) {}

  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color);
  // Pixels between the shadow and the text; 0 draws no shadow.
  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int size);

  void Paint(TCanvas& canvas) override;

 protected:
  SIZE Margin() const override { return {shadowSize_, shadowSize_}; }

 private:
  TColor shadowColor_ = clBtnHighlight;
  int shadowSize_ = 1;
};
