// The whole factor of a display scale.
#include "DisplayScale.h"

#include <algorithm>

int ScaleFactorForDpi(int dpi) { return std::max(1, dpi / kDefaultDpi); }

TRect ScaleRect(const TRect& r, int factor) {
  return {r.Left * factor, r.Top * factor, r.Right * factor, r.Bottom * factor};
}

// At factor 2, pixel -1 gives -((1 + 1) / 2) = -1; plain division would give 0 and merge it with
// the first block.
int ToLogical(int screenPixel, int factor) {
  return screenPixel >= 0 ? screenPixel / factor : -((-screenPixel + factor - 1) / factor);
}
