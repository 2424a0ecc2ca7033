// Skin labels: transparent text, auto size, and the window drag.
#include "VsLabel.h"

// Draws a caption over the skin and, with auto size on, keeps the label's bounds fitted to it.
// Changes of text, font or scale and the end of loading all lead to AdjustBounds, which measures
// the text and sets the bounds. Painting turns the alignment into text flags for DrawCaption. A
// left press can start a move of the host form.
TVsLabel::TVsLabel(TComponent* owner) : TVsSkinGraphicControl(owner) {
  TVsSkinGraphicControl::SetBounds(0, 0, 65, 17);
}

void TVsLabel::SetAlignment(TVsAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Redraw();
}

void TVsLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TVsLabel::TextChanged() {
  AdjustBounds();
  Redraw();
}

void TVsLabel::FontChanged() {
  Invalidate();
  AdjustBounds();
}

UINT TVsLabel::TextFlags() const {
  UINT flags = DT_EXPANDTABS;
  if (alignment_ == TVsAlignment::vaRightJustify) flags |= DT_RIGHT;
  if (alignment_ == TVsAlignment::vaCenter) flags |= DT_CENTER;
  return flags;
}

void TVsLabel::AdjustBounds() {
  if (Loading() || !autoSize_) return;
  // An empty caption still measures one line, so the label keeps the font's height.
  const RECT rect = MeasureText(Caption().empty() ? std::string(" ") : Caption(), ClientRect(), DT_EXPANDTABS,
                                Font(), Scale());
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // With Left 10 and Width 65, a right-justified text 40 wide moves to 10 + 65 - 40 = 35, so the
  // right edge stays at 75.
  const int left = alignment_ == TVsAlignment::vaRightJustify ? Left() + Width() - width : Left();
  SetBounds(left, Top(), width, height);
}

void TVsLabel::DrawCaption(TCanvas& canvas, RECT rect, UINT flags) {
  if (Enabled()) {
    canvas.DrawText(Caption(), rect, flags, Font(), Font().Color());
    return;
  }
  // Disabled text is drawn twice: the highlight one pixel down and right, then the shadow colour
  // over it at the original place, which looks engraved.
  OffsetRect(&rect, 1, 1);
  canvas.DrawText(Caption(), rect, flags, Font(), clBtnHighlight);
  OffsetRect(&rect, -1, -1);
  canvas.DrawText(Caption(), rect, flags, Font(), clBtnShadow);
}

void TVsLabel::Paint(TCanvas& canvas) { DrawCaption(canvas, ClientRect(), TextFlags()); }

void TVsLabel::ReadFromIni(const TVsIni& ini) {
  ReadLabelSection(ini, Name,
                   {.Font = [this] { return Font().Desc(); },
                    .SetFont = [this](const TFontDesc& font) { SetFont(font); },
                    .Control = ControlReceivers()});
}

void TVsLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TVsSkinGraphicControl::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbLeft && FormDrag && SkinSurface() && SkinSurface()->HostForm()) {
    // The system's move loop takes the mouse capture itself, so a capture held here is given up
    // first.
    ReleaseCapture();
    (void)SendMessageW(SkinSurface()->HostForm()->Handle(), WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
  }
}
