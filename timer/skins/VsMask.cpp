// Scanning a picture for its opaque runs and packing them as region data.
#include "VsMask.h"

#include <algorithm>
#include <cstring>

#include "framework/base/DisplayScale.h"

namespace {

// Finds the part of a picture that is not the mask colour as a list of rectangles, and converts
// such lists to and from one flat little-endian byte block. ScanMaskRuns yields the list, Assign
// packs it and Rectangles unpacks it. Scaled runs through both, so the bounding rectangle is
// worked out afresh from the enlarged rectangles.
constexpr uint32_t kHeaderSize = 32;
constexpr uint32_t kRectSize = 16;

void Put32(uint8_t* p, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8), p[2] = static_cast<uint8_t>(v >> 16),
  p[3] = static_cast<uint8_t>(v >> 24);
}

int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

void TRgnData::Assign(const std::vector<TRect>& rectangles) {
  // An empty list leaves no bytes at all, not a header with a count of zero.
  if (rectangles.empty()) {
    SetSize(0);
    return;
  }
  // Starting from the first rectangle, not from zeros, keeps an offset shape's bound from
  // stretching to the origin.
  TRect bound = rectangles.front();
  for (const TRect& r : rectangles) {
    bound.Left = std::min(bound.Left, r.Left), bound.Top = std::min(bound.Top, r.Top);
    bound.Right = std::max(bound.Right, r.Right), bound.Bottom = std::max(bound.Bottom, r.Bottom);
  }
  const uint32_t count = static_cast<uint32_t>(rectangles.size());
  // The size must be set before the data pointer is taken, since resizing can move the buffer. Two
  // rectangles need 32 + 2 * 16 = 64 bytes.
  SetSize(kHeaderSize + count * kRectSize);
  uint8_t* p = data_.data();
  Put32(p, kHeaderSize), Put32(p + 4, 1), Put32(p + 8, static_cast<int32_t>(count));
  Put32(p + 12, static_cast<int32_t>(count * kRectSize));
  Put32(p + 16, bound.Left), Put32(p + 20, bound.Top), Put32(p + 24, bound.Right),
      Put32(p + 28, bound.Bottom);
  p += kHeaderSize;
  for (const TRect& r : rectangles) {
    Put32(p, r.Left), Put32(p + 4, r.Top), Put32(p + 8, r.Right), Put32(p + 12, r.Bottom);
    p += kRectSize;
  }
}

std::vector<TRect> TRgnData::Rectangles() const {
  std::vector<TRect> out;
  if (data_.size() < kHeaderSize) return out;
  const uint32_t count = static_cast<uint32_t>(Get32(data_.data() + 8));
  // The stored count is checked against the bytes present: a count of 2 in 60 bytes yields one
  // rectangle, because the second would end at byte 64.
  for (uint32_t i = 0; i < count && kHeaderSize + (i + 1) * kRectSize <= data_.size(); ++i) {
    const uint8_t* p = data_.data() + kHeaderSize + i * kRectSize;
    out.push_back(TRect{Get32(p), Get32(p + 4), Get32(p + 8), Get32(p + 12)});
  }
  return out;
}

TRgnData TRgnData::Scaled(int factor) const {
  std::vector<TRect> rectangles = Rectangles();
  for (TRect& r : rectangles) r = ScaleRect(r, factor);
  TRgnData scaled;
  scaled.Assign(rectangles);
  return scaled;
}

std::vector<TRect> ScanMaskRuns(const TBitmap& picture, TColor maskColor, int x0, int y0) {
  std::vector<TRect> rects;
  if (picture.Empty()) return rects;
  // Pixels are 0x00RRGGBB; a colour outside 0..0xFFFFFF (system colour, no colour) matches none.
  const bool plain = maskColor >= 0 && maskColor <= 0xFFFFFF;
  const uint32_t mask =
      plain ? (static_cast<uint32_t>(RedOf(maskColor)) << 16) | (GreenOf(maskColor) << 8) | BlueOf(maskColor)
            : 0xFFFFFFFFu;
  const auto& pixels = picture.Pixels();
  const int width = picture.Width();
  size_t previousRow = 0, previousCount = 0;  // the rectangles the row above produced
  for (int y = 0; y < picture.Height(); ++y) {
    const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
    const size_t rowStart = rects.size();
    for (int x = 0; x < width;) {
      while (x < width && row[x] == mask) ++x;
      // Mask pixels up to the right edge end the row here; otherwise an empty rectangle would be
      // added.
      if (x == width) break;
      const int start = x;
      while (x < width && row[x] != mask) ++x;
      rects.push_back(TRect{x0 + start, y0 + y, x0 + x, y0 + y + 1});
    }
    const size_t count = rects.size() - rowStart;
    // Equal counts are tested first, so the comparison stays within the rectangles of the previous
    // group.
    const bool repeats = count > 0 && count == previousCount &&
                         std::equal(rects.begin() + rowStart, rects.end(), rects.begin() + previousRow,
                                    [](const TRect& a, const TRect& b) {
                                      return a.Left == b.Left && a.Right == b.Right && b.Bottom == a.Top;
                                    });
    if (repeats) {
      // With pixels 2 to 4 opaque in rows 0 to 2, row 0 gives {2, 0, 5, 1}; rows 1 and 2 only
      // raise its bottom to 2, then 3. previousRow stays put, so the next row is compared with the
      // same, grown rectangles.
      for (size_t i = 0; i < count; ++i) rects[previousRow + i].Bottom += 1;
      rects.resize(rowStart);
    } else {
      // A row without runs stores a count of 0, so equal runs below a gap start new rectangles.
      previousRow = rowStart, previousCount = count;
    }
  }
  return rects;
}
