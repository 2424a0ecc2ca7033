// Labels: transparent text in the font's colour; auto size measures the caption.
#include "Label.h"

namespace {

constexpr UINT kTextFlags = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX;

}  // namespace

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 13); }

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::FontChanged() {
  AdjustBounds();
  Invalidate();
}

RECT TLabel::TextRect() const {
  // An empty caption still measures one line, so the label keeps the font's height.
  return MeasureText(Caption().empty() ? std::string(" ") : Caption(), RECT{0, 0, 0, 0}, kTextFlags, Font(),
                     Scale());
}

void TLabel::AdjustBounds() {
  if (Loading() || !autoSize_) return;
  const RECT text = TextRect();
  const SIZE margin = Margin();
  SetBounds(Left(), Top(), text.right + margin.cx, text.bottom + margin.cy);
}

void TLabel::DrawCaption(TCanvas& canvas, RECT rect, TColor color) const {
  canvas.DrawText(Caption(), rect, kTextFlags, Font(), color);
}

void TLabel::Paint(TCanvas& canvas) { DrawCaption(canvas, ClientRect(), Font().Color()); }
