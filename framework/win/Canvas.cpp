// Painting into an off-screen DIB: pictures with a mask colour, text, frames.
#include "Canvas.h"

#include <algorithm>

#include "AnsiText.h"

uint32_t ColorToPixel(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return (static_cast<uint32_t>(RedOf(rgb)) << 16) | (GreenOf(rgb) << 8) | BlueOf(rgb);
}

COLORREF ColorToColorRef(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return RGB(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TCanvas::TCanvas(TDib& dib, POINT origin, RECT clip) : dib_(dib), origin_(origin) {
  const RECT whole{0, 0, dib.Width(), dib.Height()};
  IntersectRect(&clip_, &clip, &whole);
  UniqueRegion region(CreateRectRgnIndirect(&clip_));
  (void)SelectClipRgn(dib_.Dc(), region.get());
  (void)SetViewportOrgEx(dib_.Dc(), origin.x, origin.y, &previousOrigin_);
}

TCanvas::~TCanvas() {
  (void)SetViewportOrgEx(dib_.Dc(), previousOrigin_.x, previousOrigin_.y, nullptr);
  (void)SelectClipRgn(dib_.Dc(), nullptr);
}

void TCanvas::Draw(int x, int y, const TBitmap& picture, const TRect& source, TColor maskColor) {
  if (picture.Empty()) return;
  GdiFlush();
  const auto& pixels = picture.Pixels();
  const bool masked = maskColor != clNone && !IsSystemColor(maskColor);
  const uint32_t mask = masked ? ColorToPixel(maskColor) : 0;
  const int width = source.Right - source.Left, height = source.Bottom - source.Top;
  for (int row = 0; row < height; ++row) {
    const int sy = source.Top + row;
    const int dy = origin_.y + y + row;
    if (sy < 0 || sy >= picture.Height() || dy < clip_.top || dy >= clip_.bottom) continue;
    for (int col = 0; col < width; ++col) {
      const int sx = source.Left + col;
      const int dx = origin_.x + x + col;
      if (sx < 0 || sx >= picture.Width() || dx < clip_.left || dx >= clip_.right) continue;
      const uint32_t p = pixels[static_cast<size_t>(sy) * picture.Width() + sx];
      if (masked && p == mask) continue;
      dib_.At(dx, dy) = p;
    }
  }
}

void TCanvas::StretchDraw(const RECT& target, const TBitmap& picture, TColor maskColor) {
  const int width = target.right - target.left, height = target.bottom - target.top;
  if (picture.Empty() || width <= 0 || height <= 0) return;
  GdiFlush();
  const auto& pixels = picture.Pixels();
  const bool masked = maskColor != clNone && !IsSystemColor(maskColor);
  const uint32_t mask = masked ? ColorToPixel(maskColor) : 0;
  for (int row = 0; row < height; ++row) {
    const int dy = origin_.y + target.top + row;
    if (dy < clip_.top || dy >= clip_.bottom) continue;
    const int sy = static_cast<int>(static_cast<int64_t>(row) * picture.Height() / height);
    for (int col = 0; col < width; ++col) {
      const int dx = origin_.x + target.left + col;
      if (dx < clip_.left || dx >= clip_.right) continue;
      const int sx = static_cast<int>(static_cast<int64_t>(col) * picture.Width() / width);
      const uint32_t p = pixels[static_cast<size_t>(sy) * picture.Width() + sx];
      if (masked && p == mask) continue;
      dib_.At(dx, dy) = p;
    }
  }
}

void TCanvas::CopyTo(TDib& target, const RECT& area) const {
  target.Resize(area.right - area.left, area.bottom - area.top);
  GdiFlush();
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x) {
      const int sx = origin_.x + area.left + x, sy = origin_.y + area.top + y;
      const bool inside = sx >= 0 && sy >= 0 && sx < dib_.Width() && sy < dib_.Height();
      target.At(x, y) = inside ? dib_.At(sx, sy) : 0;
    }
}

void TCanvas::DrawText(const std::string& text, RECT& rect, UINT flags, const TFont& font, TColor color) {
  ScopedSelect selectFont(dib_.Dc(), font.Handle());
  (void)SetBkMode(dib_.Dc(), TRANSPARENT);
  (void)SetTextColor(dib_.Dc(), ColorToColorRef(color));
  const std::wstring wide = Utf8ToWide(text);
  (void)::DrawTextW(dib_.Dc(), wide.c_str(), static_cast<int>(wide.size()), &rect, flags);
}

void TCanvas::FrameDotted(const RECT& rect, TColor color) {
  LOGBRUSH brush{BS_SOLID, ColorToColorRef(color), 0};
  UniquePen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr));
  ScopedSelect selectPen(dib_.Dc(), pen.get());
  ScopedSelect selectBrush(dib_.Dc(), GetStockObject(NULL_BRUSH));
  (void)Rectangle(dib_.Dc(), rect.left, rect.top, rect.right, rect.bottom);
}
