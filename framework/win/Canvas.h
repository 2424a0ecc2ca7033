// TCanvas: where a control paints: an off-screen DIB, the control's origin in it, and a clip.
#pragma once

#include <windows.h>

#include <string>

#include "Dib.h"
#include "Font.h"
#include "framework/base/Bitmap.h"
#include "framework/base/Geometry.h"

class TCanvas {
 public:
  // origin: where the painting control's (0,0) lies in the DIB; clip: DIB pixels that may change.
  TCanvas(TDib& dib, POINT origin, RECT clip);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The DC, with its viewport at the control's origin and clipped; for plain GDI calls.
  HDC Handle() const { return dib_.Dc(); }
  TDib& Dib() const { return dib_; }

  // Copies the source rectangle of the picture to (x, y); pixels equal to maskColor are left
  // as they were (clNone: every pixel is copied). Parts outside the picture are not drawn.
  void Draw(int x, int y, const TBitmap& picture, const TRect& source, TColor maskColor = clNone);
  void Draw(int x, int y, const TBitmap& picture) {
    Draw(x, y, picture, TRect{0, 0, picture.Width(), picture.Height()});
  }
  // Scales the whole picture into a control-relative rectangle, each target pixel taking the
  // nearest source pixel; pixels equal to maskColor are left as they were.
  void StretchDraw(const RECT& target, const TBitmap& picture, TColor maskColor = clNone);
  // Copies pixels of the DIB beneath a control-relative rectangle into target (sized to it).
  void CopyTo(TDib& target, const RECT& area) const;
  // Draws text with a transparent background; DT_CALCRECT in flags only measures (rect grows).
  void DrawText(const std::string& text, RECT& rect, UINT flags, const TFont& font, TColor color);
  void FrameDotted(const RECT& rect, TColor color);

 private:
  TDib& dib_;
  POINT origin_;
  RECT clip_;
  POINT previousOrigin_{};
};

// The current value of a colour as a DIB pixel (0x00RRGGBB).
uint32_t ColorToPixel(TColor color);
// A GDI COLORREF for a TColor (system colours resolved).
COLORREF ColorToColorRef(TColor color);
