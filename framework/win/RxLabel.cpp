// Shadow labels: the shadow at the label's origin, the text moved down and right by the shadow's size.
#include "RxLabel.h"

void TRxLabel::SetShadowColor(TColor color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  Invalidate();
}

void TRxLabel::SetShadowSize(int size) {
  if (size < 0) size = 0;
  if (size == shadowSize_) return;
  shadowSize_ = size;
  AdjustBounds();
  Invalidate();
}

void TRxLabel::Paint(TCanvas& canvas) {
  RECT rect = ClientRect();
  if (shadowSize_ > 0) DrawCaption(canvas, rect, shadowColor_);
  OffsetRect(&rect, shadowSize_, shadowSize_);
  DrawCaption(canvas, rect, Font().Color());
}
