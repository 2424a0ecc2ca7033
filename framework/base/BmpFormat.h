// BMP headers: reading and checking the file and info headers, and where the parts of an image lie.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit sizes, 3-byte colour table entries
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kMaxInfoHeaderSize = 124;  // BITMAPV5HEADER
constexpr uint32_t kMaskBytes = 12;           // red, green, blue masks after a 40-byte header

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitFields = 3;

// No picture the program makes from pixels may have more than this (4096 x 4096): it may hold its
// image and its decoded pixels at once, 8 bytes per pixel, inside a 32-bit process. Pictures read
// from files and streams answer to the tighter budget of PictureBudget.h.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;
// Either side alone is limited to that too, which keeps every size computed from them in 64 bits.
constexpr int32_t kMaxDimension = int32_t{1} << 24;

inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// What any version of the info header says, in one form. Fields a short header lacks are 0.
struct BmpInfoHeader {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // negative: rows stored top-down
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  uint32_t colorsUsed = 0;
  bool masksInHeader = false;  // headers of 52 bytes and more carry the bit-field masks
  uint32_t masks[3] = {};      // red, green, blue when masksInHeader

  bool IsOs2() const { return headerSize == kCoreHeaderSize || headerSize == 16 || headerSize == 64; }
  bool TopDown() const { return height < 0; }
  uint32_t Rows() const {
    return height < 0 ? 0u - static_cast<uint32_t>(height) : static_cast<uint32_t>(height);
  }
  // Bytes of one stored row of uncompressed pixels, padded to 4 bytes.
  uint64_t RowSize() const { return (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4; }
};

// Whether an info header may have this size at all (in a folder file; the store takes fewer).
bool IsKnownInfoHeaderSize(uint32_t size);

// Reads the info header at p, whose first 4 bytes (its size, a known one) and the rest of it
// are present. Raises EInvalidGraphic for planes other than 1, a width below 1, a height of 0,
// a width or height beyond kMaxDimension, and nonsense resolutions.
BmpInfoHeader ReadInfoHeader(const uint8_t* p);

// The info header sizes a store image may have: the Windows info header and its longer versions.
bool IsStoreInfoHeaderSize(uint32_t size);

// Where the parts of an uncompressed image in its store form lie, relative to its "BM".
struct BmpLayout {
  int32_t width = 0;
  int32_t height = 0;  // rows, always positive
  bool topDown = false;
  uint16_t bitCount = 0;
  uint32_t masksOffset = 0;  // 0 when the pixels use the default masks
  uint32_t masks[3] = {};    // red, green, blue of 16 and 32-bit pixels, once read
  uint32_t paletteOffset = 0;
  uint32_t paletteCount = 0;
  uint32_t pixelOffset = 0;
  uint32_t rowSize = 0;
  uint64_t totalSize = 0;  // the whole image, file header included
};

// Whether a V5 info header refers to a colour profile kept outside the header (linked or
// embedded). A store image cannot carry one: its bytes end with the pixels.
bool RefersToProfile(const uint8_t* infoHeader);

// Measures a store image from its file and info headers (head holds kFileHeaderSize plus the
// info header's size bytes). The image is delimited by its headers alone: masks, the used
// colours (or 2^bits for 1, 4, 8 bits), then the image-size field or row size x rows of pixels.
// Raises EInvalidGraphic for anything but an uncompressed Windows image the store may hold
// (so also for one referring to a colour profile).
BmpLayout MeasureStoreImage(const uint8_t* head);

// Fills layout.masks from the complete image (the defaults when the compression is not bit
// fields). Raises EInvalidGraphic for masks CheckMasks refuses.
void ReadStoreMasks(const uint8_t* image, BmpLayout& layout);

// Raises EInvalidGraphic for bit-field masks that are empty, not one run of bits, overlapping,
// or wider than a pixel of bitCount bits.
void CheckMasks(const uint32_t masks[3], int bitCount);
// The masks of uncompressed 16-bit (5-5-5) and 32-bit (8-8-8) pixels.
void DefaultMasks(int bitCount, uint32_t masks[3]);

// Raises EInvalidGraphic for a picture of more than kMaxPixels pixels.
void CheckPixelCount(int32_t width, uint32_t rows);
