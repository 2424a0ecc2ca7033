// TFont: a GDI font made from the portable font description, recreated when it changes.
#pragma once

#include <windows.h>

#include "Handles.h"
#include "framework/base/FontDesc.h"

class TFont {
 public:
  TFont() = default;
  explicit TFont(const TFontDesc& desc) : desc_(desc) {}

  const TFontDesc& Desc() const { return desc_; }
  void Assign(const TFontDesc& desc);
  TColor Color() const { return desc_.Color; }
  // The font at a display scale's factor: its height times the factor, drawn at that size rather than
  // enlarged. The font of the factor last asked for is kept.
  HFONT Handle(int scale = 1) const;

 private:
  TFontDesc desc_;
  mutable UniqueFont handle_;
  mutable int handleScale_ = 0;
};
