// Controls: bounds, visibility, captions, fonts, the default mouse reactions and what a screen reader
// reads for them.
#include "Control.h"

#include <oleacc.h>

#include "DisplayScale.h"
#include "WinControl.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // Without this the parent would keep a pointer to a destroyed control.
  if (parent_) parent_->RemoveChild(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveChild(this);
  // Set between the two calls, so the old parent is left before the new one is joined, and
  // InsertChild finds Parent already pointing to it.
  parent_ = parent;
  if (parent_) parent_->InsertChild(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Taken before the fields change: a control without a window must have both the place it leaves
  // and the place it takes repainted by its parent.
  const RECT old = BoundsRect();
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (!IsWindowed() && parent_ && visible_) {
    parent_->InvalidateArea(old);
    Invalidate();
  }
}

RECT TControl::WindowBoundsRect() const { return parent_ ? ScaleRect(BoundsRect(), Scale()) : BoundsRect(); }

int TControl::Scale() const {
  // Climbs to the topmost control, which alone knows the factor; a control without a parent asks
  // itself and gets 1 unless its class overrides TopLevelScale.
  const TControl* top = this;
  while (top->parent_) top = top->parent_;
  return top->TopLevelScale();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  // Not Invalidate, which skips hidden controls: when the control has just been hidden, its area
  // must still be repainted to remove it.
  if (parent_) parent_->InvalidateArea(BoundsRect());
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  TextChanged();
}

void TControl::SetFont(const TFontDesc& desc) {
  font_.Assign(desc);
  FontChanged();
}

void TControl::Invalidate() {
  if (parent_ && visible_) parent_->InvalidateArea(BoundsRect());
}

void TControl::Repaint() {
  Invalidate();
  if (parent_) parent_->UpdateNow();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) leftPressed_ = true;
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Decided before leftPressed_ is cleared and before OnMouseUp, whose handler may change the
  // size. The right and bottom edges are outside: with a width of 97, a release at x = 96 clicks
  // and one at 97 does not.
  const bool click = ClickFromMouse && button == TMouseButton::mbLeft && leftPressed_ && x >= 0 && y >= 0 &&
                     x < width_ && y < height_;
  if (button == TMouseButton::mbLeft) leftPressed_ = false;
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  if (click) Click();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TAccessibleDescription TControl::Describe() {
  TAccessibleDescription description;
  DescribeAccessibly(description);
  // Runs last, so the owner can replace anything the class has filled in.
  if (OnDescribe) OnDescribe(this, description);
  return description;
}

void TControl::DescribeAccessibly(TAccessibleDescription& d) {
  d.Name = caption_;
  d.Role = ROLE_SYSTEM_STATICTEXT;
  d.Description = Hint;
  // Whether its window is shown is the accessible object's to add: the system knows it.
  if (!visible_ || width_ <= 0 || height_ <= 0) d.State |= STATE_SYSTEM_INVISIBLE;
  if (!enabled_) d.State |= STATE_SYSTEM_UNAVAILABLE;
}
