// Pictures on a parent: plain, stretched, or with their background colour left out.
#include "Image.h"

#include <oleacc.h>

TImage::TImage(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

// Invalidates even after AdjustBounds, since a new picture of the same size leaves the bounds
// unchanged.
void TImage::SetPicture(TBitmap picture) {
  picture_ = std::move(picture);
  AdjustBounds();
  Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TImage::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

// Does nothing while loading; Loaded() calls it again afterwards. An empty picture keeps the
// present bounds rather than shrinking them to nothing.
void TImage::AdjustBounds() {
  if (Loading() || !autoSize_ || picture_.Empty()) return;
  SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::Paint(TCanvas& canvas) {
  if (picture_.Empty()) return;
  // Rows count from the top, so a picture 16 high is sampled at (0, 15). The empty check above
  // keeps the row from becoming -1.
  const TColor mask = transparent_ ? picture_.Pixel(0, picture_.Height() - 1) : clNone;
  if (stretch_)
    canvas.StretchDraw(ClientRect(), picture_, mask);
  else
    canvas.Draw(0, 0, picture_, TRect{0, 0, picture_.Width(), picture_.Height()}, mask);
}

void TImage::DescribeAccessibly(TAccessibleDescription& d) {
  TGraphicControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_GRAPHIC;
}
