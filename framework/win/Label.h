// TLabel: a caption drawn over whatever lies beneath it, optionally sized to its text.
#pragma once

#include "Control.h"

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Paint(TCanvas& canvas) override;

 protected:
  // The caption's rectangle at the label's origin, as the label draws it.
  RECT TextRect() const;
  // Draws the caption into rect in one colour.
  void DrawCaption(TCanvas& canvas, RECT rect, TColor color) const;
  // Extra room the drawing needs beyond the text itself.
  virtual SIZE Margin() const { return {0, 0}; }
  void AdjustBounds();

  void Loaded() override { AdjustBounds(); }
  // Text measures a little differently in a font made at another scale.
  void ScaleChanged() override { AdjustBounds(); }
  void TextChanged() override;
  void FontChanged() override;

 private:
  bool autoSize_ = false;
};
