// Skin buttons: one frame of a five-frame state strip, a mask colour for transparent and
// unhittable pixels, and a switch style.
#pragma once

#include "VsSkin.h"

// The part of a picture that holds the five frames.
class TVsClipRect : public TVsPersistent {
 public:
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Stores all four and reports a change only when one of them differs.
  void SetBounds(int left, int top, int width, int height);
  TRect GetRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  void SetRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

enum class TVsButtonStyle { bsButton, bsSwitch };

class TVsButton : public TVsSkinGraphicControl {
 public:
  explicit TVsButton(TComponent* owner);

  const TVsGraphicName& GraphicName() const { return graphicName_; }
  void SetGraphicName(const TVsGraphicName& name);
  const TVsClipRect& ClipRect() const { return clipRect_; }
  void SetClipRect(const TRect& rect) { clipRect_.SetRect(rect); }
  TVsButtonStyle Style = TVsButtonStyle::bsButton;
  bool Down() const { return down_; }
  // Changes the state and the picture only; no click handler runs.
  void SetDown(bool down);
  TColor MaskColor() const { return maskColor_; }
  void SetMaskColor(TColor color);

  // 0 normal, 1 pressed (or a switch that is down), 2 disabled, 3 disabled and down, 4 hot.
  int StateIndex() const;
  // Whether the frame shown has a pixel other than the mask colour at (x, y).
  bool IsOpaquePixel(int x, int y) const;
  bool Hot() const { return hot_; }
  bool Pressed() const { return pressed_; }
  TVsGraphic* CurrentGraphic() const { return currentGraphic_; }

  void SetBounds(int left, int top, int width, int height) override;
  void UpdateGraphic(bool resetClip) override;
  void ReadFromIni(const TVsIni& ini) override;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  void Paint(TCanvas& canvas) override;
  // As a completed click: a switch changes, then the click handler runs.
  void AccessibleAction() override;

 protected:
  void EnabledChanged() override { Redraw(); }
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  TVsGraphicName graphicName_;
  TVsClipRect clipRect_;
  bool down_ = false;
  TColor maskColor_ = clNone;
  bool hot_ = false;
  bool pressed_ = false;
  TVsGraphic* currentGraphic_ = nullptr;
  TDib background_;  // what lay beneath at the last paint: the frame of a button without picture
};
