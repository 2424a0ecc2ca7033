// TImage: a picture on its parent, at its top-left corner or stretched to fill; with a transparent
// background the picture's bottom-left pixel colour is left out.
#pragma once

#include "Control.h"
#include "framework/base/Bitmap.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  const TBitmap& Picture() const { return picture_; }
  void SetPicture(TBitmap picture);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  void Paint(TCanvas& canvas) override;

 protected:
  void Loaded() override { AdjustBounds(); }
  void DescribeAccessibly(TAccessibleDescription& description) override;

 private:
  void AdjustBounds();

  TBitmap picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
};
