// The slider: value and range, its picture (track, tick points, thumb), dragging and the wheel.
#include "RxSlider.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kThumbWidth = 10;
constexpr int kThumbTop = 6, kThumbBottom = 24;
constexpr int kTrackTop = 13, kTrackBottom = 17;
constexpr int kPointsTop = 26, kPointSize = 2;
constexpr int kMargin = 6;
constexpr int kPointSpacing = 8;

}  // namespace

TRxSlider::TRxSlider(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 40); }

void TRxSlider::SetRange(int minValue, int maxValue) {
  minValue_ = minValue;
  maxValue_ = std::max(minValue, maxValue);
  Invalidate();
  SetValue(value_);
}

void TRxSlider::SetIncrement(int increment) {
  increment_ = std::max(increment, 1);
  Invalidate();
}

void TRxSlider::SetOptions(TSliderOptions options) {
  options_ = options;
  Invalidate();
}

void TRxSlider::SetValue(int value) {
  value = std::clamp(value, minValue_, maxValue_);
  if (value == value_) return;
  value_ = value;
  Invalidate();
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, nullptr);
  if (OnChange) OnChange(this);
}

int TRxSlider::TrackLeft() const { return kMargin + kThumbWidth / 2; }
int TRxSlider::TrackRight() const { return std::max(Width() - kMargin - kThumbWidth / 2, TrackLeft()); }

int TRxSlider::ThumbCentreFor(int value) const {
  const int range = maxValue_ - minValue_;
  if (range == 0) return TrackLeft();
  const long long travel = TrackRight() - TrackLeft();
  return TrackLeft() + static_cast<int>((travel * (value - minValue_) + range / 2) / range);
}

int TRxSlider::ValueAt(int x) const {
  const int travel = TrackRight() - TrackLeft();
  if (travel == 0) return minValue_;
  const long long position = std::clamp(x - TrackLeft(), 0, travel);
  const long long range = maxValue_ - minValue_;
  const long long raw = (position * range + travel / 2) / travel;
  const long long stepped = (raw + increment_ / 2) / increment_ * increment_;
  return minValue_ + static_cast<int>(std::min(stepped, range));
}

RECT TRxSlider::ThumbRect() const {
  const int centre = ThumbCentreFor(value_);
  return {centre - kThumbWidth / 2, kThumbTop, centre - kThumbWidth / 2 + kThumbWidth, kThumbBottom};
}

void TRxSlider::PaintWindow(TCanvas& canvas) {
  canvas.FillRect(ClientRect(), BackgroundColor());

  // The edges are the system's, a line deep whatever the scale, as on its own controls.
  RECT track = canvas.ToDevice(RECT{kMargin, kTrackTop, Width() - kMargin, kTrackBottom});
  (void)DrawEdge(canvas.Handle(), &track, EDGE_SUNKEN, BF_RECT);

  if (options_ & soShowPoints) {
    const int travel = TrackRight() - TrackLeft();
    const int gaps = std::max(travel / kPointSpacing, 1);
    for (int i = 0; i <= gaps; ++i) {
      const int x = TrackLeft() + travel * i / gaps;
      canvas.FillRect(RECT{x, kPointsTop, x + kPointSize, kPointsTop + kPointSize}, clBtnShadow);
    }
  }

  const RECT thumb = ThumbRect();
  canvas.FillRect(thumb, clBtnFace);
  RECT thumbEdge = canvas.ToDevice(thumb);
  (void)DrawEdge(canvas.Handle(), &thumbEdge, EDGE_RAISED, BF_RECT);
}

void TRxSlider::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWinControl::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  (void)SetFocus(Handle());  // the wheel follows the focus
  const RECT thumb = ThumbRect();
  const POINT at{x, y};
  if (PtInRect(&thumb, at)) {
    grabOffset_ = x - ThumbCentreFor(value_);
  } else {
    // A press on the track brings the thumb under the pointer and goes on as a drag.
    grabOffset_ = 0;
    SetValue(ValueAt(x));
  }
  dragging_ = true;
}

void TRxSlider::MouseMove(TShiftState shift, int x, int y) {
  TWinControl::MouseMove(shift, x, y);
  if (dragging_ && (options_ & soSmooth)) SetValue(ValueAt(x - grabOffset_));
}

void TRxSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft && dragging_) {
    dragging_ = false;
    SetValue(ValueAt(x - grabOffset_));
  }
  TWinControl::MouseUp(button, shift, x, y);
}

void TRxSlider::FillCreateParams(TCreateParams& params) {
  TWinControl::FillCreateParams(params);
  params.Style |= WS_TABSTOP;
}

// The arrows move the thumb by one increment: left and up towards MinValue, right and down towards
// MaxValue, as the system's own slider does.
bool TRxSlider::HandleMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_MOUSEWHEEL:
      Wheel(m.WParam, m.LParam);
      return true;
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTARROWS;
      return true;
    case WM_KEYDOWN:
      if (m.WParam == VK_LEFT || m.WParam == VK_UP) {
        SetValue(value_ - increment_);
        return true;
      }
      if (m.WParam == VK_RIGHT || m.WParam == VK_DOWN) {
        SetValue(value_ + increment_);
        return true;
      }
      return false;
    default:
      break;
  }
  // Another window taking the pointer away ends a drag; the release's own end of capture does not.
  if (m.Msg == WM_CAPTURECHANGED && m.LParam && reinterpret_cast<HWND>(m.LParam) != Handle())
    dragging_ = false;
  return TWinControl::HandleMessage(m);
}

// Notches are counted as the system reports them: a fine wheel's small steps add up to whole notches.
void TRxSlider::Wheel(WPARAM wParam, LPARAM lParam) {
  wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
  const TShiftState shift = ShiftFrom(GET_KEYSTATE_WPARAM(wParam));
  const TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  while (wheelRest_ >= WHEEL_DELTA) {
    wheelRest_ -= WHEEL_DELTA;
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(this, shift, at, handled);
  }
  while (wheelRest_ <= -WHEEL_DELTA) {
    wheelRest_ += WHEEL_DELTA;
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(this, shift, at, handled);
  }
}

void TRxSlider::DescribeAccessibly(TAccessibleDescription& d) {
  TWinControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_SLIDER;
  d.State |= STATE_SYSTEM_FOCUSABLE;
  d.Value = std::to_string(value_);
}
