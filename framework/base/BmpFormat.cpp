// BMP headers: reading and checking the file and info headers, and where the parts of an image lie.
#include "BmpFormat.h"

#include <bit>

#include "Exceptions.h"

namespace {

// Resolutions beyond this (25400 dots per inch) are not pictures but broken headers.
constexpr int32_t kMaxPixelsPerMeter = 1000000;

// Turns raw header bytes into a checked BmpInfoHeader and derives from it where the masks,
// palette, pixels and end of a store image lie. The header size must be checked before
// ReadInfoHeader runs, because it chooses field positions by that size. MeasureStoreImage needs
// only the headers and leaves the mask values unset; ReadStoreMasks fills them in once the image
// is there, passing masks taken from the image to CheckMasks.
bool IsSupportedStoreBitCount(uint16_t bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
         bitCount == 32;
}

}  // namespace

bool IsKnownInfoHeaderSize(uint32_t size) {
  return size == kCoreHeaderSize || size == 16 || size == 64 || IsStoreInfoHeaderSize(size);
}

bool IsStoreInfoHeaderSize(uint32_t size) {
  return size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == kMaxInfoHeaderSize;
}

BmpInfoHeader ReadInfoHeader(const uint8_t* p) {
  BmpInfoHeader h;
  h.headerSize = Le32(p);
  uint16_t planes;
  // The 12-byte header holds unsigned 16-bit sides, so its rows are never top-down, and its planes
  // and bit count lie 4 bytes earlier.
  if (h.headerSize == kCoreHeaderSize) {
    h.width = Le16(p + 4);
    h.height = Le16(p + 6);
    planes = Le16(p + 8);
    h.bitCount = Le16(p + 10);
  } else {
    h.width = static_cast<int32_t>(Le32(p + 4));
    h.height = static_cast<int32_t>(Le32(p + 8));
    planes = Le16(p + 12);
    h.bitCount = Le16(p + 14);
  }
  // A 16-byte header ends before these fields, so they keep their zero defaults: no compression, a
  // computed image size and a palette of default length.
  if (h.headerSize >= kInfoHeaderSize) {
    h.compression = Le32(p + 16);
    h.imageSize = Le32(p + 20);
    const auto xPerMeter = static_cast<int32_t>(Le32(p + 24));
    const auto yPerMeter = static_cast<int32_t>(Le32(p + 28));
    if (xPerMeter < 0 || xPerMeter > kMaxPixelsPerMeter || yPerMeter < 0 || yPerMeter > kMaxPixelsPerMeter) {
      throw EInvalidGraphic();
    }
    h.colorsUsed = Le32(p + 32);
  }
  // The OS/2 2.x header of 64 bytes has other fields where the Windows headers keep the masks.
  if (h.headerSize >= 52 && h.headerSize != 64) {
    h.masksInHeader = true;
    for (int i = 0; i < 3; ++i) h.masks[i] = Le32(p + kInfoHeaderSize + 4 * i);
  }
  // Comparing Rows() holds top-down pictures to the same limit. The lowest 32-bit height gives
  // 2^31 rows and is refused here.
  if (planes != 1 || h.width < 1 || h.width > kMaxDimension || h.height == 0 || h.Rows() > kMaxDimension) {
    throw EInvalidGraphic();
  }
  return h;
}

bool RefersToProfile(const uint8_t* infoHeader) {
  constexpr uint32_t kProfileLinked = 0x4C494E4B;    // 'LINK'
  constexpr uint32_t kProfileEmbedded = 0x4D424544;  // 'MBED'
  // Shorter headers return early, so the field at offset 56 is read only from a header of 124
  // bytes.
  if (Le32(infoHeader) != kMaxInfoHeaderSize) return false;
  const uint32_t colorSpace = Le32(infoHeader + 56);
  return colorSpace == kProfileLinked || colorSpace == kProfileEmbedded;
}

BmpLayout MeasureStoreImage(const uint8_t* head) {
  if (head[0] != 'B' || head[1] != 'M') throw EInvalidGraphic();
  const uint32_t headerSize = Le32(head + kFileHeaderSize);
  if (!IsStoreInfoHeaderSize(headerSize) || RefersToProfile(head + kFileHeaderSize)) throw EInvalidGraphic();
  const BmpInfoHeader h = ReadInfoHeader(head + kFileHeaderSize);
  const bool bitFields = h.compression == kCompressionBitFields;
  if (!IsSupportedStoreBitCount(h.bitCount)) throw EInvalidGraphic();
  if (h.compression != kCompressionNone && !(bitFields && (h.bitCount == 16 || h.bitCount == 32))) {
    throw EInvalidGraphic();
  }
  // Keeps the palette within 1024 bytes, so the 32-bit offsets below cannot overflow.
  if (h.colorsUsed > 256) throw EInvalidGraphic();

  BmpLayout layout;
  layout.width = h.width;
  layout.height = static_cast<int32_t>(h.Rows());
  layout.topDown = h.TopDown();
  layout.bitCount = h.bitCount;
  // Masks sit at the same place either way: after a 40-byte header, or inside a longer one.
  layout.masksOffset = bitFields ? kFileHeaderSize + kInfoHeaderSize : 0;
  // With bit fields, a 40-byte header puts the palette at 14 + 40 + 12 = 66. A longer header
  // already contains the masks, so nothing is added.
  const uint32_t masksAfterHeader = bitFields && headerSize == kInfoHeaderSize ? kMaskBytes : 0;
  layout.paletteOffset = kFileHeaderSize + headerSize + masksAfterHeader;
  // Pixels of 16 bits and more can also come with a colour table. It is counted so that the pixel
  // offset lands after it.
  layout.paletteCount = h.colorsUsed != 0 ? h.colorsUsed : (h.bitCount <= 8 ? 1u << h.bitCount : 0);
  // An 8-bit image with a 40-byte header and a full palette has its pixels at 54 + 4 * 256 = 1078.
  layout.pixelOffset = layout.paletteOffset + 4 * layout.paletteCount;
  layout.rowSize = static_cast<uint32_t>(h.RowSize());
  const uint64_t pixelBytes = h.RowSize() * h.Rows();
  // A smaller stated size would cut off rows. A larger one is accepted and its extra bytes count
  // towards totalSize.
  if (h.imageSize != 0 && h.imageSize < pixelBytes) throw EInvalidGraphic();
  layout.totalSize = layout.pixelOffset + (h.imageSize != 0 ? h.imageSize : pixelBytes);
  return layout;
}

void ReadStoreMasks(const uint8_t* image, BmpLayout& layout) {
  if (layout.masksOffset == 0) {
    DefaultMasks(layout.bitCount, layout.masks);
    return;
  }
  for (int i = 0; i < 3; ++i) layout.masks[i] = Le32(image + layout.masksOffset + 4 * i);
  CheckMasks(layout.masks, layout.bitCount);
}

void CheckMasks(const uint32_t masks[3], int bitCount) {
  const uint32_t pixelBits = bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  for (int i = 0; i < 3; ++i) {
    const uint32_t mask = masks[i];
    if (mask == 0 || (mask & ~pixelBits) != 0) throw EInvalidGraphic();
    // Zero masks must be refused before this line, as countr_zero would give 32, too far to shift.
    // An unbroken run shares no bit with itself plus 1: 0x1F & 0x20 is 0, whereas 0x1B & 0x1C
    // leaves 0x18.
    const uint32_t run = mask >> std::countr_zero(mask);
    if ((run & (run + 1)) != 0) throw EInvalidGraphic();
  }
  if ((masks[0] & masks[1]) != 0 || (masks[0] & masks[2]) != 0 || (masks[1] & masks[2]) != 0) {
    throw EInvalidGraphic();
  }
}

// Any depth other than 16 gets the 8-8-8 masks, also palette and 24-bit pixels, whose decoding
// does not use them.
void DefaultMasks(int bitCount, uint32_t masks[3]) {
  const bool rgb555 = bitCount == 16;
  masks[0] = rgb555 ? 0x7C00 : 0xFF0000;
  masks[1] = rgb555 ? 0x03E0 : 0x00FF00;
  masks[2] = rgb555 ? 0x001F : 0x0000FF;
}

void CheckPixelCount(int32_t width, uint32_t rows) {
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass.
  if (static_cast<uint64_t>(width) * rows > kMaxPixels) throw EInvalidGraphic();
}
