// TControl: a visual component placed on a windowed parent; TGraphicControl: one without a window.
#pragma once

#include <windows.h>

#include <string>

#include "AccessibleDescription.h"
#include "Canvas.h"
#include "Component.h"
#include "Font.h"

class TWinControl;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  RECT ClientRect() const { return {0, 0, width_, height_}; }
  // The bounds in the pixels of the parent's window; a window without a parent's are the screen's.
  RECT WindowBoundsRect() const;
  // The whole factor between the control's pixels and its window's: its form's display scale (1 for a
  // control on no form). Positions, sizes, pictures and fonts are all in the control's pixels.
  int Scale() const;
  // Every change of position or size goes through here.
  virtual void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const TFont& Font() const { return font_; }
  void SetFont(const TFontDesc& desc);

  std::string Hint;
  bool ShowHint = false;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Repaints the control's area of its parent (now, if the parent has a window).
  virtual void Invalidate();
  void Repaint();

  virtual bool IsWindowed() const { return false; }

  // Called by the parent with control coordinates. The defaults fire the events; a
  // left press followed by a left release inside the control is a click unless
  // ClickFromMouse is false.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseLeave() {}
  virtual void Click();

  // What a screen reader reads for the control: its class's description, then the owner's
  // OnDescribe, which says what the control means in its window.
  TAccessibleDescription Describe();
  TDescribeEvent OnDescribe;
  // A screen reader's default action: what a click does, unless the owner gives one of its own.
  virtual void AccessibleAction() {
    if (OnAccessibleAction)
      OnAccessibleAction(this);
    else
      Click();
  }
  TNotifyEvent OnAccessibleAction;

  // Paints the control; the canvas origin is the control's top-left corner.
  virtual void Paint(TCanvas&) {}
  // The form has taken another display scale: what the control keeps in screen pixels follows.
  virtual void ScaleChanged() {}

 protected:
  virtual void TextChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void EnabledChanged() { Invalidate(); }
  virtual void VisibleChanged();
  // The class's part of Describe: the caption as the name, the hint as the description, and the
  // invisible and unavailable states.
  virtual void DescribeAccessibly(TAccessibleDescription& description);
  // The factor of a control without a parent: a form's own.
  virtual int TopLevelScale() const { return 1; }

  bool ClickFromMouse = true;

 private:
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool leftPressed_ = false;
  std::string caption_;
  TFont font_;
};

// A control without a window of its own: its parent paints it and routes the mouse to it.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};
