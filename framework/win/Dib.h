// TDib: a 32-bit top-down DIB section with its own memory DC, for off-screen drawing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Handles.h"

class TDib {
 public:
  TDib() = default;
  TDib(int width, int height) { Resize(width, height); }

  // Keeps nothing of the old contents when the size changes.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC Dc() const { return dc_.get(); }
  // A pixel as 0x00RRGGBB, rows top first. Call GdiFlush before reading after GDI drew.
  uint32_t& At(int x, int y) const { return bits_[static_cast<size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  uint32_t* bits_ = nullptr;
  UniqueDc dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ originalBitmap_ = nullptr;
};
