// The base of the skin controls: the parent rule, size adjustment, redraw and the common
// part of the description section.
#include "VsSkin.h"
#include "timer/skins/VsSysUtils.h"

TVsSkinGraphicControl::TVsSkinGraphicControl(TComponent* owner) : TGraphicControl(owner) {}

void TVsSkinGraphicControl::SetParent(TWinControl* parent) {
  if (parent) {
    auto* surface = dynamic_cast<TVsSkin*>(parent);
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

void TVsSkinGraphicControl::ReadFromIni(const TVsIni& ini) {
  const TRect current{Left(), Top(), Left() + Width(), Top() + Height()};
  const TRect bounds = ReadRect(ini, Name, "Rect", current);
  SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  Hint = ini.ReadString(Name, "Hint", "");
  ShowHint = ini.ReadBool(Name, "ShowHint", false);
}
