// The display scale as the program's windows take it: a whole factor, so that every pixel of a skin or
// a picture becomes a sharp square block of the screen's pixels instead of a blurred one.
#pragma once

#include "Geometry.h"

// The dots per inch of a display at 100%.
inline constexpr int kDefaultDpi = 96;

// The largest whole factor not above the display's scale, and at least 1: 100%, 125%, 150% and 175%
// get 1 (sharp, and never larger than the user asked for), 200% to 275% get 2, 300% gets 3.
int ScaleFactorForDpi(int dpi);

// A rectangle of a window's logical pixels in its screen pixels at that factor.
TRect ScaleRect(const TRect& rect, int factor);

// The logical pixel whose block holds a screen pixel (rounding down, also left of and above the window).
int ToLogical(int screenPixel, int factor);
