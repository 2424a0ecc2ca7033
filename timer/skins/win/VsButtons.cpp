// Skin buttons: frames, hit testing on the mask colour, the press-release click rules, and what a
// screen reader reads for them.
#include "VsButtons.h"

#include <oleacc.h>

#include "framework/texts/Texts.h"

// An unchanged rectangle sends no notification. A real change sends one after all four fields are
// set, so the listener never sees a half-updated rectangle.
void TVsClipRect::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  Changed();
}

TVsButton::TVsButton(TComponent* owner) : TVsSkinGraphicControl(owner) {
  ClickFromMouse = false;  // a click comes only from the release rule below
  clipRect_.OnChange = [this](TVsPersistent*) { AdjustSize(); };
  TVsSkinGraphicControl::SetBounds(0, 0, 100, 25);
}

void TVsButton::SetGraphicName(const TVsGraphicName& name) {
  if (name == graphicName_) return;
  graphicName_ = name;
  UpdateGraphic(true);
}

void TVsButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Redraw();
}

void TVsButton::SetMaskColor(TColor color) {
  if (color == maskColor_) return;
  maskColor_ = color;
  Redraw();
}

// Picks one of five frames lying side by side: 0 normal, 1 pressed, 2 disabled, 3 disabled and
// down, 4 hot. Disabled wins over pressed, and pressed over hot.
int TVsButton::StateIndex() const {
  if (!Enabled()) return down_ ? 3 : 2;
  if (pressed_ || (Style == TVsButtonStyle::bsSwitch && down_)) return 1;
  return hot_ ? 4 : 0;
}

// Tests the frame now shown: with a width of 100 and state 4, x=10 reads picture column 410 plus
// the clip's left. Points outside the picture or the captured background count as opaque, as does
// everything when there is no mask colour.
bool TVsButton::IsOpaquePixel(int x, int y) const {
  if (maskColor_ == clNone) return true;
  uint32_t pixel = 0;
  if (currentGraphic_) {
    const TBitmap& picture = currentGraphic_->Bitmap;
    const int px = StateIndex() * Width() + clipRect_.Left() + x, py = clipRect_.Top() + y;
    if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) return true;
    pixel = picture.Pixels()[static_cast<size_t>(py) * picture.Width() + px];
  } else {
    if (x < 0 || y < 0 || x >= background_.Width() || y >= background_.Height()) return true;
    pixel = background_.At(x, y) & 0xFFFFFF;
  }
  return pixel != ColorToPixel(maskColor_);
}

// With a picture the requested size is ignored: a clip of 500 by 25 gives a button of 100 by 25.
// The division drops any remainder.
void TVsButton::SetBounds(int left, int top, int width, int height) {
  if (currentGraphic_) {
    width = clipRect_.Width() / 5;
    height = clipRect_.Height();
  }
  TVsSkinGraphicControl::SetBounds(left, top, width, height);
}

void TVsButton::UpdateGraphic(bool resetClip) {
  currentGraphic_ = SkinSurface() ? SkinSurface()->FindGraphic(graphicName_) : nullptr;
  if (currentGraphic_ && resetClip)
    clipRect_.SetBounds(0, 0, currentGraphic_->Bitmap.Width(), currentGraphic_->Bitmap.Height());
  // Called even after the clip was reset, because a clip that did not change sends no notification
  // and the picture may still be new.
  AdjustSize();
}

void TVsButton::ReadFromIni(const TVsIni& ini) {
  ReadButtonSection(ini, Name,
                    {.SetClipRect = [this](const TRect& clip) { SetClipRect(clip); },
                     .SetMaskColor = [this](TColor color) { SetMaskColor(color); },
                     .Control = ControlReceivers()});
}

void TVsButton::Paint(TCanvas& canvas) {
  if (currentGraphic_) {
    const int x = StateIndex() * Width() + clipRect_.Left(), y = clipRect_.Top();
    canvas.Draw(0, 0, currentGraphic_->Bitmap, TRect{x, y, x + Width(), y + Height()}, maskColor_);
  } else if (maskColor_ != clNone) {
    canvas.CopyTo(background_, ClientRect());  // hit testing follows what lies beneath
  }
}

void TVsButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TVsSkinGraphicControl::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbLeft && Enabled() && IsOpaquePixel(x, y)) {
    pressed_ = true;
    // A switch flips at the press already; MouseUp flips it back if the release is not a click.
    down_ = !down_;
    Redraw();
  }
}

void TVsButton::MouseMove(TShiftState shift, int x, int y) {
  TVsSkinGraphicControl::MouseMove(shift, x, y);
  // While the button is pressed hot_ is not updated here, only cleared by MouseLeave, and MouseUp
  // reads it to decide on the click.
  if (pressed_) return;
  const bool opaque = IsOpaquePixel(x, y);
  if (opaque != hot_) {
    hot_ = opaque;
    Redraw();
  }
}

void TVsButton::MouseLeave() {
  hot_ = false;
  Redraw();
}

void TVsButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TVsSkinGraphicControl::MouseUp(button, shift, x, y);
  // Worked out before pressed_ is cleared below.
  const bool click = hot_ && pressed_;
  if (pressed_) {
    if (Style == TVsButtonStyle::bsSwitch && !click) down_ = !down_;  // the press is undone
    pressed_ = false;
    Redraw();
  }
  // Comes last, so that a click handler finds the button released and down_ final.
  if (click) Click();
}

void TVsButton::AccessibleAction() {
  // The switch flips before the click, so a handler sees the new state just as it does after a
  // mouse click.
  if (Style == TVsButtonStyle::bsSwitch) SetDown(!down_);
  Click();
}

void TVsButton::DescribeAccessibly(TAccessibleDescription& d) {
  TVsSkinGraphicControl::DescribeAccessibly(d);
  if (Style == TVsButtonStyle::bsSwitch) {
    d.Role = ROLE_SYSTEM_CHECKBUTTON;
    if (down_) d.State |= STATE_SYSTEM_CHECKED;
    d.DefaultAction = Text(down_ ? "skin.switch.turnOff" : "skin.switch.turnOn");
  } else {
    d.Role = ROLE_SYSTEM_PUSHBUTTON;
    if (pressed_) d.State |= STATE_SYSTEM_PRESSED;
    d.DefaultAction = Text("accessible.action.press");
  }
}
