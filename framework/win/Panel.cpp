// Panels: the background, then the bevel: light on the top and left edges and dark on the others
// when raised, the other way round when lowered, as many pixels deep as the bevel width.
#include "Panel.h"

namespace {

void FillWith(HDC dc, const RECT& rect, TColor color) {
  UniqueBrush brush(CreateSolidBrush(ColorToColorRef(color)));
  (void)FillRect(dc, &rect, brush.get());
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  if (width < 1) width = 1;
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Invalidate();
}

void TPanel::PaintWindow(TCanvas& canvas) {
  TWinControl::PaintWindow(canvas);
  if (bevelOuter_ == TPanelBevel::bvNone) return;
  const bool raised = bevelOuter_ == TPanelBevel::bvRaised;
  const TColor topLeft = raised ? clBtnHighlight : clBtnShadow;
  const TColor bottomRight = raised ? clBtnShadow : clBtnHighlight;
  HDC dc = canvas.Handle();
  RECT r = ClientRect();
  for (int i = 0; i < bevelWidth_ && r.right - r.left > 1 && r.bottom - r.top > 1; ++i) {
    FillWith(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillWith(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillWith(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillWith(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    InflateRect(&r, -1, -1);
  }
}
