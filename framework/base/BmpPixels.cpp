// BMP pixels: turning stored rows of any bit depth into 0x00RRGGBB colours.
#include "BmpPixels.h"

#include <bit>

#include "BmpFormat.h"

namespace {

// Decodes stored pixels in two ways that give the same colours: DecodePixel works out a single
// pixel from scratch, while RowDecoder prepares the palette and mask shifts in its constructor and
// reuses them for each row. Neither checks the length of a row, so the caller must supply width
// pixels. Masks of 16 and 32-bit formats must be non-zero unbroken runs, the form CheckMasks
// enforces, or the scaling would divide by zero or misplace bits.
uint32_t EntryColor(const uint8_t* entry) { return entry[2] << 16 | entry[1] << 8 | entry[0]; }

// The leftmost pixel sits in the highest bits: at 1 bit, column 10 is bit 5 of byte 1; at 4 bits,
// column 3 is the low nibble of byte 1.
uint32_t IndexAt(const uint8_t* row, int bitCount, int x) {
  switch (bitCount) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    default:
      return row[x];
  }
}

// A channel of fewer than 8 bits spreads over the full range (31 of 5 bits becomes 255).
uint32_t ScaleChannel(uint32_t value, int bits) {
  // Wider channels keep their top 8 bits, so 1023 of 10 bits becomes 255. For narrower ones max /
  // 2 rounds to nearest: 16 of 5 bits gives (4080 + 15) / 31 = 132.
  if (bits >= 8) return value >> (bits - 8);
  const uint32_t max = (1u << bits) - 1;
  return (value * 255 + max / 2) / max;
}

// Mask 0x03E0 shifts down by 5 and has 5 set bits, so its channel runs from 0 to 31 before
// scaling.
uint32_t ChannelValue(uint32_t pixel, uint32_t mask) {
  return ScaleChannel((pixel & mask) >> std::countr_zero(mask), std::popcount(mask));
}

uint32_t MaskedPixel(uint32_t pixel, const uint32_t masks[3]) {
  return ChannelValue(pixel, masks[0]) << 16 | ChannelValue(pixel, masks[1]) << 8 |
         ChannelValue(pixel, masks[2]);
}

}  // namespace

uint32_t PaletteColor(const PixelFormat& format, uint32_t index) {
  return index < format.paletteCount ? EntryColor(format.palette + index * format.paletteEntrySize) : 0;
}

uint32_t DecodePixel(const PixelFormat& format, const uint8_t* row, int x) {
  switch (format.bitCount) {
    case 16:
      return MaskedPixel(Le16(row + 2 * x), format.masks);
    case 24:
      return EntryColor(row + 3 * x);
    case 32:
      return MaskedPixel(Le32(row + 4 * x), format.masks);
    default:
      return PaletteColor(format, IndexAt(row, format.bitCount, x));
  }
}

RowDecoder::RowDecoder(const PixelFormat& format) : format_(format) {
  if (format.bitCount <= 8) {
    // Filling all 2^bits slots lets Decode look up any stored index without a bounds check.
    for (uint32_t i = 0; i < (1u << format.bitCount); ++i) palette_[i] = PaletteColor(format, i);
  } else if (format.bitCount != 24) {
    for (int c = 0; c < 3; ++c) {
      const uint32_t mask = format.masks[c];
      channels_[c] = {mask, std::countr_zero(mask), std::popcount(mask)};
    }
    // These masks match the output layout, so Decode only has to clear the top byte.
    plainMasks_ = format.bitCount == 32 && format.masks[0] == 0xFF0000 && format.masks[1] == 0xFF00 &&
                  format.masks[2] == 0xFF;
  }
}

uint32_t RowDecoder::MaskedColor(uint32_t pixel) const {
  uint32_t color = 0;
  // Channels come in the order red, green, blue, so red ends up in bits 16 to 23. ScaleChannel
  // yields at most 255, so no channel spills into the next.
  for (const Channel& c : channels_) color = color << 8 | ScaleChannel((pixel & c.mask) >> c.shift, c.bits);
  return color;
}

void RowDecoder::Decode(const uint8_t* row, uint32_t* out) const {
  const int width = format_.width;
  switch (format_.bitCount) {
    case 16:
      for (int x = 0; x < width; ++x) out[x] = MaskedColor(Le16(row + 2 * x));
      break;
    case 24:
      for (int x = 0; x < width; ++x) out[x] = EntryColor(row + 3 * x);
      break;
    case 32:
      if (plainMasks_) {
        for (int x = 0; x < width; ++x) out[x] = Le32(row + 4 * x) & 0xFFFFFF;
      } else {
        for (int x = 0; x < width; ++x) out[x] = MaskedColor(Le32(row + 4 * x));
      }
      break;
    case 8:
      for (int x = 0; x < width; ++x) out[x] = palette_[row[x]];
      break;
    default:
      for (int x = 0; x < width; ++x) out[x] = palette_[IndexAt(row, format_.bitCount, x)];
      break;
  }
}

bool IndicesWithinPalette(const PixelFormat& format, const uint8_t* pixels, size_t rowSize, uint32_t rows) {
  // A full palette covers every possible index, so the scan is skipped. A 4-bit picture with 10
  // colours is scanned and fails at the first index of 10 or more.
  if (format.bitCount > 8 || format.paletteCount >= (1u << format.bitCount)) return true;
  for (uint32_t y = 0; y < rows; ++y) {
    const uint8_t* row = pixels + y * rowSize;
    // Stops at width, so padding at the end of a row may hold any value.
    for (int x = 0; x < format.width; ++x) {
      if (IndexAt(row, format.bitCount, x) >= format.paletteCount) return false;
    }
  }
  return true;
}
