// Skin labels: a caption drawn transparently over the skin, sized to its text, dragging the window.
#pragma once

#include "VsSkin.h"

enum class TVsAlignment { vaLeftJustify, vaRightJustify, vaCenter };

class TVsLabel : public TVsSkinGraphicControl {
 public:
  explicit TVsLabel(TComponent* owner);

  TVsAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVsAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // A left press drags the form.
  bool FormDrag = true;

  // Sizes the label to its caption (left edge kept; right edge for right justification).
  void AdjustBounds();
  void DrawCaption(TCanvas& canvas, RECT rect, UINT flags);

  void ReadFromIni(const TVsIni& ini) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint(TCanvas& canvas) override;

 protected:
  void Loaded() override { AdjustBounds(); }
  // Text measures a little differently in a font made at another scale.
  void ScaleChanged() override { AdjustBounds(); }
  void TextChanged() override;
  void FontChanged() override;
  void EnabledChanged() override { Redraw(); }

 private:
  UINT TextFlags() const;

  TVsAlignment alignment_ = TVsAlignment::vaLeftJustify;
  bool autoSize_ = true;
};
