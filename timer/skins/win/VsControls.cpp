// The base of the skin controls: the parent rule, size adjustment, redraw and the common
// part of the description section.
#include "VsSkin.h"

// Ties a skin control to its surface and gives derived classes shared resizing, redrawing and
// section reading. SetParent stores the surface that SkinSurface() later returns. Bounds read from
// a description go through the virtual SetBounds, so a derived class's size rules apply to them
// too. AdjustSize and Redraw do nothing while loading.
TVsSkinGraphicControl::TVsSkinGraphicControl(TComponent* owner) : TGraphicControl(owner) {}

void TVsSkinGraphicControl::SetParent(TWinControl* parent) {
  if (parent) {
    auto* surface = dynamic_cast<TVsSkin*>(parent);
    // Thrown before anything is stored or passed to the base, so a refused parent leaves the
    // control where it was.
    if (!surface) throw Exception("Control needs to be placed on a TVsSkin component.");
    skinSurface_ = surface;
  }
  TGraphicControl::SetParent(parent);
}

void TVsSkinGraphicControl::AdjustSize() {
  if (Loading()) return;
  const RECT before = BoundsRect();
  SetBounds(Left(), Top(), Width(), Height());
  const RECT after = BoundsRect();
  if (EqualRect(&before, &after)) Invalidate();
}

void TVsSkinGraphicControl::Redraw() {
  if (Loading()) return;
  Repaint();
}

TVsControlReceivers TVsSkinGraphicControl::ControlReceivers() {
  return {
      .Bounds =
          [this] {
            return TRect{Left(), Top(), Left() + Width(), Top() + Height()};
          },
      .SetBounds = [this](const TRect& r) { SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); },
      .SetHint =
          [this](const std::string& hint, bool showHint) {
            Hint = hint;
            ShowHint = showHint;
          }};
}

void TVsSkinGraphicControl::ReadFromIni(const TVsIni& ini) {
  ReadControlSection(ini, Name, ControlReceivers());
}
