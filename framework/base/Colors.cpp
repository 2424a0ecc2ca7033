// System colour resolution behind a replaceable function.
#include "Colors.h"

namespace {

TColor ClassicSystemColor(int index) {
  switch (index) {
    case 5: return clWhite;                 // window background
    case 15: return RGBColor(212, 208, 200);  // button face
    case 16: return clGray;                 // button shadow
    case 20: return clWhite;                // button highlight
    default: return clBlack;
  }
}

SystemColorResolver g_resolver = ClassicSystemColor;

}  // namespace

void SetSystemColorResolver(SystemColorResolver resolver) { g_resolver = resolver ? resolver : ClassicSystemColor; }

TColor ColorToRGB(TColor color) { return IsSystemColor(color) ? g_resolver(color & 0xFF) : color; }
