// The window shape of a skin picture: runs of pixels that are not the mask colour, and the
// region data the window system builds a region from in one step.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Bitmap.h"
#include "framework/base/Geometry.h"

// Region data in the window system's layout: a 32-byte header (size 32, type 1 = rectangles,
// rectangle count, byte size of the rectangles, bounding rectangle) followed by the rectangles.
// Size 0 means no region.
class TRgnData {
 public:
  uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
  const uint8_t* Data() const { return data_.data(); }
  void SetSize(uint32_t size) {
    if (size != data_.size()) data_.resize(size);
  }
  // Fills the data with the rectangles (right and bottom exclusive).
  void Assign(const std::vector<TRect>& rectangles);
  // The rectangles held, for tests and tools.
  std::vector<TRect> Rectangles() const;
  // The same shape at a display scale's whole factor: every rectangle times the factor.
  TRgnData Scaled(int factor) const;

 private:
  std::vector<uint8_t> data_;
};

// Whether a surface with this mask colour cuts its window to shape at all: with no colour (clNone) the
// window stays a plain rectangle, whatever the picture.
inline bool CutsWindow(TColor maskColor) { return maskColor != clNone; }

// Every horizontal run of pixels whose colour differs from maskColor, offset by (x0, y0),
// one pixel high, in row order and left to right. Rows that repeat the runs of the row above
// extend its rectangles instead of adding new ones: the same shape in fewer rectangles.
// A system colour or no colour never equals a pixel, so it leaves the whole picture.
std::vector<TRect> ScanMaskRuns(const TBitmap& picture, TColor maskColor, int x0 = 0, int y0 = 0);
