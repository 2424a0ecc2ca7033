// DIB sections for double buffering and per-pixel composition.
#include "Dib.h"

// Gives one block of pixels two ways in, GDI through Dc() and plain memory through At(); the DC
// outlives a change of size but the bitmap does not, so a reference from At() ends there.
void TDib::Resize(int width, int height) {
  if (width == width_ && height == height_ && dc_) return;
  // GDI will not delete a bitmap that is still selected into a DC.
  if (dc_ && originalBitmap_) (void)SelectObject(dc_.get(), originalBitmap_);
  bitmap_.reset();
  bits_ = nullptr;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  if (!dc_) dc_.reset(CreateCompatibleDC(nullptr));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_ ? width_ : 1;
  // A negative height puts the top row first, as At() counts; an extent of 0 becomes 1 because
  // CreateDIBSection refuses 0.
  info.bmiHeader.biHeight = -(height_ ? height_ : 1);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  bits_ = static_cast<uint32_t*>(bits);
  originalBitmap_ = SelectObject(dc_.get(), bitmap_.get());
}
