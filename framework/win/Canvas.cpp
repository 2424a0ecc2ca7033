// Painting into an off-screen DIB at a display scale: pictures with a mask colour, text, fills and
// frames, all given in the painting control's pixels.
#include "Canvas.h"

#include <algorithm>

#include "AnsiText.h"
#include "DisplayScale.h"

// Paints pictures, text, fills and frames into a TDib, scaling the caller's coordinates through
// ToDevice. Text, fills and frames go through GDI, which applies the clip and origin that the
// constructor sets on the DC. The picture methods write pixels directly, so they add origin_ and
// keep to clip_ themselves. They call GdiFlush first, because GDI may still hold batched drawing
// for the same pixels.
uint32_t ColorToPixel(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return (static_cast<uint32_t>(RedOf(rgb)) << 16) | (GreenOf(rgb) << 8) | BlueOf(rgb);
}

// A COLORREF has red in its low byte, a DIB pixel blue: red 0x11, green 0x22, blue 0x33 gives
// 0x332211 here and 0x112233 from ColorToPixel.
COLORREF ColorToColorRef(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return RGB(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TCanvas::TCanvas(TDib& dib, POINT origin, RECT clip, int scale) : dib_(dib), origin_(origin), scale_(scale) {
  const RECT whole{0, 0, dib.Width(), dib.Height()};
  // clip_ is in DIB pixels, not relative to the origin, and never reaches outside the DIB; the
  // direct pixel writes rely on that.
  IntersectRect(&clip_, &clip, &whole);
  // SelectClipRgn works on a copy, so the region may be deleted when the constructor ends.
  UniqueRegion region(CreateRectRgnIndirect(&clip_));
  (void)SelectClipRgn(dib_.Dc(), region.get());
  (void)SetViewportOrgEx(dib_.Dc(), origin.x, origin.y, &previousOrigin_);
}

TCanvas::~TCanvas() {
  (void)SetViewportOrgEx(dib_.Dc(), previousOrigin_.x, previousOrigin_.y, nullptr);
  (void)SelectClipRgn(dib_.Dc(), nullptr);
}

RECT TCanvas::ToDevice(const RECT& rect) const { return ScaleRect(rect, scale_); }

void TCanvas::Draw(int x, int y, const TBitmap& picture, const TRect& source, TColor maskColor) {
  if (picture.Empty()) return;
  GdiFlush();
  const auto& pixels = picture.Pixels();
  // With clNone or a system colour there is no mask, and every pixel is copied.
  const bool masked = maskColor != clNone && !IsSystemColor(maskColor);
  const uint32_t mask = masked ? ColorToPixel(maskColor) : 0;
  const int width = source.Right - source.Left, height = source.Bottom - source.Top;
  // The DIB pixels the picture covers, within the clip; each takes the picture's pixel of its block.
  const RECT target = ToDevice(RECT{x, y, x + width, y + height});
  // Kept uncut beside area, since the source pixel is counted from the picture's own corner even
  // when the clip hides that corner.
  const RECT placed{target.left + origin_.x, target.top + origin_.y, target.right + origin_.x,
                    target.bottom + origin_.y};
  RECT area;
  if (!IntersectRect(&area, &placed, &clip_)) return;
  for (int dy = area.top; dy < area.bottom; ++dy) {
    // Each source row fills scale_ DIB rows: at scale 2 with placed.top 10, rows 10 and 11 take
    // source row 0 and row 12 takes row 1.
    const int sy = source.Top + (dy - placed.top) / scale_;
    // The source rectangle may reach beyond the picture; the DIB keeps its pixels there.
    if (sy < 0 || sy >= picture.Height()) continue;
    for (int dx = area.left; dx < area.right; ++dx) {
      const int sx = source.Left + (dx - placed.left) / scale_;
      if (sx < 0 || sx >= picture.Width()) continue;
      const uint32_t p = pixels[static_cast<size_t>(sy) * picture.Width() + sx];
      if (masked && p == mask) continue;
      dib_.At(dx, dy) = p;
    }
  }
}

void TCanvas::StretchDraw(const RECT& target, const TBitmap& picture, TColor maskColor) {
  const RECT device = ToDevice(target);
  const int width = device.right - device.left, height = device.bottom - device.top;
  if (picture.Empty() || width <= 0 || height <= 0) return;
  GdiFlush();
  const auto& pixels = picture.Pixels();
  const bool masked = maskColor != clNone && !IsSystemColor(maskColor);
  const uint32_t mask = masked ? ColorToPixel(maskColor) : 0;
  for (int row = 0; row < height; ++row) {
    const int dy = origin_.y + device.top + row;
    if (dy < clip_.top || dy >= clip_.bottom) continue;
    // Picks the source row by truncation: 16 rows stretched to 24 give row 0 for 1, row 1 for 2
    // and row 15 for 23. As row stays below height, the result stays inside the picture. The
    // 64-bit product cannot overflow.
    const int sy = static_cast<int>(static_cast<int64_t>(row) * picture.Height() / height);
    for (int col = 0; col < width; ++col) {
      const int dx = origin_.x + device.left + col;
      if (dx < clip_.left || dx >= clip_.right) continue;
      const int sx = static_cast<int>(static_cast<int64_t>(col) * picture.Width() / width);
      const uint32_t p = pixels[static_cast<size_t>(sy) * picture.Width() + sx];
      if (masked && p == mask) continue;
      dib_.At(dx, dy) = p;
    }
  }
}

void TCanvas::CopyTo(TDib& target, const RECT& area) const {
  // The copy has the caller's unscaled size, whatever the display scale.
  target.Resize(area.right - area.left, area.bottom - area.top);
  GdiFlush();
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x) {
      // Takes the top left pixel of each scaled block: at scale 2 with origin and area at 0, pixel
      // (3, 1) is read from (6, 2). Places outside the DIB become 0.
      const int sx = origin_.x + (area.left + x) * scale_, sy = origin_.y + (area.top + y) * scale_;
      const bool inside = sx >= 0 && sy >= 0 && sx < dib_.Width() && sy < dib_.Height();
      target.At(x, y) = inside ? dib_.At(sx, sy) : 0;
    }
}

void TCanvas::DrawText(const std::string& text, RECT rect, UINT flags, const TFont& font, TColor color) {
  ScopedSelect selectFont(dib_.Dc(), font.Handle(scale_));
  (void)SetBkMode(dib_.Dc(), TRANSPARENT);
  (void)SetTextColor(dib_.Dc(), ColorToColorRef(color));
  const std::wstring wide = Utf8ToWide(text);
  rect = ToDevice(rect);
  (void)::DrawTextW(dib_.Dc(), wide.c_str(), static_cast<int>(wide.size()), &rect, flags);
}

void TCanvas::FillRect(const RECT& rect, TColor color) {
  UniqueBrush brush(CreateSolidBrush(ColorToColorRef(color)));
  const RECT device = ToDevice(rect);
  (void)::FillRect(dib_.Dc(), &device, brush.get());
}

void TCanvas::FrameDotted(const RECT& rect, TColor color) {
  LOGBRUSH brush{BS_SOLID, ColorToColorRef(color), 0};
  // PS_ALTERNATE sets every other pixel and is allowed only for cosmetic pens, whose width must be
  // 1.
  UniquePen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr));
  ScopedSelect selectPen(dib_.Dc(), pen.get());
  // Rectangle also fills its inside with the current brush; the null brush leaves it untouched.
  ScopedSelect selectBrush(dib_.Dc(), GetStockObject(NULL_BRUSH));
  const RECT device = ToDevice(rect);
  (void)Rectangle(dib_.Dc(), device.left, device.top, device.right, device.bottom);
}

RECT MeasureText(const std::string& text, const RECT& rect, UINT flags, const TFont& font, int scale) {
  WindowDc screen(nullptr);
  // Measured with the font at the display scale, as DrawText paints it, since text widths need not
  // grow evenly with the scale.
  ScopedSelect selectFont(screen.get(), font.Handle(scale));
  const std::wstring wide = Utf8ToWide(text);
  RECT measured = ScaleRect(rect, scale);
  (void)::DrawTextW(screen.get(), wide.c_str(), static_cast<int>(wide.size()), &measured,
                    flags | DT_CALCRECT);
  // Rounds up so that the text still fits once scaled again: at scale 2 a width of 101 becomes 51,
  // which gives 102, where 50 would give only 100.
  auto up = [scale](LONG pixels) { return static_cast<LONG>((pixels + scale - 1) / scale); };
  return {rect.left, rect.top, rect.left + up(measured.right - measured.left),
          rect.top + up(measured.bottom - measured.top)};
}
