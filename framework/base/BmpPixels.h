// BMP pixels: turning stored rows of any bit depth into 0x00RRGGBB colours.
#pragma once

#include <cstddef>
#include <cstdint>

// How the pixels of one picture are stored.
struct PixelFormat {
  int width = 0;
  int bitCount = 0;
  uint32_t masks[3] = {};  // red, green, blue of 16 and 32-bit pixels
  // 1, 4 and 8 bits: colour table entries of paletteEntrySize bytes, blue first.
  const uint8_t* palette = nullptr;
  uint32_t paletteCount = 0;
  int paletteEntrySize = 4;
};

// Colour table entry index; black beyond the palette.
uint32_t PaletteColor(const PixelFormat& format, uint32_t index);

// The pixel at column x of a stored row. A colour index beyond the palette reads as black:
// the store does not look at every pixel when it loads, so the decoder must stay inside.
uint32_t DecodePixel(const PixelFormat& format, const uint8_t* row, int x);

// Decodes whole rows, with the palette and the mask arithmetic prepared once.
class RowDecoder {
 public:
  explicit RowDecoder(const PixelFormat& format);
  void Decode(const uint8_t* row, uint32_t* out) const;

 private:
  struct Channel {
    uint32_t mask;
    int shift;
    int bits;
  };
  uint32_t MaskedColor(uint32_t pixel) const;

  PixelFormat format_;
  uint32_t palette_[256] = {};  // every possible index; those beyond the palette are black
  Channel channels_[3] = {};
  bool plainMasks_ = false;  // 32 bits as 0x00RRGGBB already
};

// Whether every pixel of the rows (rows of rowSize bytes from pixels) names a palette entry.
bool IndicesWithinPalette(const PixelFormat& format, const uint8_t* pixels, size_t rowSize, uint32_t rows);
