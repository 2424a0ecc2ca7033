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
  HFONT Handle() const;

 private:
  TFontDesc desc_;
  mutable UniqueFont handle_;
};
