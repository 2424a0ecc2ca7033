// Font sizes in points and pixels.
#include "FontDesc.h"

namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// a * b / c rounded to nearest with halves away from zero, -1 when the result leaves the int32
// range: the platform's MulDiv (for a positive c), whose rounding decides the pixels of every size.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  const int64_t product = static_cast<int64_t>(a) * b;
  const int64_t quotient = product >= 0 ? (product + c / 2) / c : (product - c / 2) / c;
  if (quotient > INT32_MAX || quotient < -INT32_MAX) return -1;
  return static_cast<int32_t>(quotient);
}

}  // namespace

int TFontDesc::Size() const { return -MulDiv(Height, kPointsPerInch, kScreenPixelsPerInch); }

void TFontDesc::SetSize(int points) { Height = -MulDiv(points, kScreenPixelsPerInch, kPointsPerInch); }
