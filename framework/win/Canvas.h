// TCanvas: where a control paints: an off-screen DIB, the control's origin in it, a clip, and the
// display scale's whole factor between the control's pixels and the DIB's.
#pragma once

#include <windows.h>

#include <string>

#include "Dib.h"
#include "Font.h"
#include "framework/base/Bitmap.h"
#include "framework/base/Geometry.h"

class TCanvas {
 public:
  // origin: where the painting control's (0,0) lies in the DIB; clip: DIB pixels that may change;
  // scale: how many DIB pixels a side each of the control's pixels covers. Every drawing call below
  // takes the control's pixels.
  TCanvas(TDib& dib, POINT origin, RECT clip, int scale = 1);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The DC, with its viewport at the control's origin and clipped; for plain GDI calls, which take
  // DIB pixels (ToDevice).
  HDC Handle() const { return dib_.Dc(); }
  TDib& Dib() const { return dib_; }
  // A rectangle of the control's pixels in the DIB's, for plain GDI calls.
  RECT ToDevice(const RECT& rect) const;

  // Copies the source rectangle of the picture to (x, y), each of its pixels a square block of the
  // scale's side; pixels equal to maskColor are left as they were (clNone: every pixel is copied).
  // Parts outside the picture are not drawn.
  void Draw(int x, int y, const TBitmap& picture, const TRect& source, TColor maskColor = clNone);
  void Draw(int x, int y, const TBitmap& picture) {
    Draw(x, y, picture, TRect{0, 0, picture.Width(), picture.Height()});
  }
  // Scales the whole picture into a control-relative rectangle, each target pixel taking the
  // nearest source pixel; pixels equal to maskColor are left as they were.
  void StretchDraw(const RECT& target, const TBitmap& picture, TColor maskColor = clNone);
  // Copies pixels of the DIB beneath a control-relative rectangle into target (sized to it): one for
  // each of the control's pixels, the top-left one of its block.
  void CopyTo(TDib& target, const RECT& area) const;
  // Draws text with a transparent background, in the font made at the scale.
  void DrawText(const std::string& text, RECT rect, UINT flags, const TFont& font, TColor color);
  void FillRect(const RECT& rect, TColor color);
  void FrameDotted(const RECT& rect, TColor color);

 private:
  TDib& dib_;
  POINT origin_;
  RECT clip_;
  int scale_;
  POINT previousOrigin_{};
};

// The rectangle text takes when drawn into rect with these flags (DT_CALCRECT is added) in the font
// made at the scale, in the control's pixels, rounded up to whole ones.
RECT MeasureText(const std::string& text, const RECT& rect, UINT flags, const TFont& font, int scale);

// The current value of a colour as a DIB pixel (0x00RRGGBB).
uint32_t ColorToPixel(TColor color);
// A GDI COLORREF for a TColor (system colours resolved).
COLORREF ColorToColorRef(TColor color);
