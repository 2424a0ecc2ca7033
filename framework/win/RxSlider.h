// TRxSlider: a horizontal slider over a range of whole numbers, with tick points, dragged by its
// thumb, moved by a click on its track or by the arrow keys, and reporting wheel notches to its handlers.
#pragma once

#include "WinControl.h"

using TSliderOptions = unsigned;
constexpr TSliderOptions soShowPoints = 1;  // tick points under the track
constexpr TSliderOptions soSmooth = 2;      // the value follows the thumb while it is dragged

class TRxSlider : public TWinControl {
 public:
  explicit TRxSlider(TComponent* owner);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  // The value is clamped into the new range.
  void SetRange(int minValue, int maxValue);
  // Values the thumb stops at, counted from MinValue.
  int Increment() const { return increment_; }
  void SetIncrement(int increment);
  TSliderOptions Options() const { return options_; }
  void SetOptions(TSliderOptions options);

  int Value() const { return value_; }
  // Clamps to the range; OnChange runs only when the value really changes.
  void SetValue(int value);

  TNotifyEvent OnChange;
  // One call per notch: towards the user is down, away from the user up.
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;

  // Where the thumb lies for the current value, in client coordinates.
  RECT ThumbRect() const;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;
  void PaintWindow(TCanvas& canvas) override;
  bool HandleMessage(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  int TrackLeft() const;
  int TrackRight() const;
  int ThumbCentreFor(int value) const;
  // The value whose thumb centre lies nearest to x, on a whole step of the increment.
  int ValueAt(int x) const;
  void Wheel(WPARAM wParam, LPARAM lParam);

  int minValue_ = 0;
  int maxValue_ = 100;
  int increment_ = 10;
  TSliderOptions options_ = soShowPoints | soSmooth;
  int value_ = 0;
  bool dragging_ = false;
  int grabOffset_ = 0;  // pointer x minus thumb centre at the press
  int wheelRest_ = 0;   // wheel movement short of a whole notch
};
