// BMP files from a folder: every variant the codec accepts, brought into the form a store holds.
#include "BmpFile.h"

#include <algorithm>

#include "BmpEncoder.h"
#include "BmpPixels.h"
#include "BmpRle.h"
#include "Exceptions.h"

namespace {

// Checks a BMP file step by step and returns either a copy of its bytes or a 32-bit re-encoding.
// ReadBmpFile goes from sizes to header, format, masks, palette and budget before it touches
// pixels, and each step relies on the bounds proved by the ones before. Run-length pictures are
// expanded and re-encoded. Other pictures keep their bytes when MeasureStoreImage puts the pixels
// and the end where the file does; otherwise DecodeRows supplies the pixels. PixelFormat points
// into the caller's data, which must stay alive until decoding ends.
bool IsAcceptedFormat(const BmpInfoHeader& h) {
  const uint16_t bits = h.bitCount;
  if (h.headerSize == kCoreHeaderSize) return bits == 1 || bits == 4 || bits == 8 || bits == 24;
  switch (h.compression) {
    case kCompressionNone:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kCompressionRle8:
      return bits == 8 && !h.TopDown();
    case kCompressionRle4:
      return bits == 4 && !h.TopDown();
    case kCompressionBitFields:  // OS/2 headers use this value for Huffman coding
      return (bits == 16 || bits == 32) && !h.IsOs2();
    default:
      return false;
  }
}

// The new bytes are measured like those of a copied file, so both kinds of result get their layout
// by the same rules. The pixels are moved only after EncodeBmp has read them.
StoreImage Reencoded(int width, uint32_t rows, std::vector<uint32_t> pixels) {
  StoreImage image;
  image.bytes = EncodeBmp(width, static_cast<int>(rows), pixels.data(), 32);
  image.layout = MeasureStoreImage(image.bytes.data());
  ReadStoreMasks(image.bytes.data(), image.layout);
  image.pixels = std::move(pixels);
  return image;
}

std::vector<uint32_t> DecodeRows(const PixelFormat& format, const uint8_t* pixels, size_t rowSize,
                                 uint32_t rows, bool topDown) {
  std::vector<uint32_t> decoded(static_cast<size_t>(format.width) * rows);
  const RowDecoder decoder(format);
  for (uint32_t y = 0; y < rows; ++y) {
    // With 3 bottom-up rows, output row 0 comes from stored row 2.
    const uint32_t storedRow = topDown ? y : rows - 1 - y;
    decoder.Decode(pixels + storedRow * rowSize, decoded.data() + static_cast<size_t>(y) * format.width);
  }
  return decoded;
}

}  // namespace

StoreImage ReadBmpFile(const uint8_t* data, size_t size, TPictureBudget& budget) {
  // The 4 extra bytes cover the info header's size field, which has to be read before the header's
  // length is known.
  if (size < kFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M') throw EInvalidGraphic();
  const uint32_t fileSize = Le32(data + 2);
  const uint32_t pixelOffset = Le32(data + 10);
  const uint32_t headerSize = Le32(data + kFileHeaderSize);
  // Data after the declared end is tolerated, a declared end beyond the data is not. The whole
  // info header must fit before ReadInfoHeader reads it.
  if (fileSize > size || !IsKnownInfoHeaderSize(headerSize) || kFileHeaderSize + headerSize > size) {
    throw EInvalidGraphic();
  }
  const BmpInfoHeader h = ReadInfoHeader(data + kFileHeaderSize);
  if (!IsAcceptedFormat(h)) throw EInvalidGraphic();
  const uint32_t rows = h.Rows();

  PixelFormat format;
  format.width = h.width;
  format.bitCount = h.bitCount;
  size_t tableOffset = kFileHeaderSize + headerSize;
  if (h.compression == kCompressionBitFields) {
    if (h.masksInHeader) {
      std::copy(h.masks, h.masks + 3, format.masks);
    } else {
      // The subtraction cannot wrap, since the header was found to fit within size.
      if (kMaskBytes > size - tableOffset) throw EInvalidGraphic();
      for (int i = 0; i < 3; ++i) format.masks[i] = Le32(data + tableOffset + 4 * i);
      tableOffset += kMaskBytes;
    }
    CheckMasks(format.masks, h.bitCount);
  } else {
    DefaultMasks(h.bitCount, format.masks);
  }

  // The pixel offset is honoured: there may be a gap before the pixels, and the colour table
  // of an OS/2 file may be shorter than 2^bits (then the offset tells its length).
  if (pixelOffset < tableOffset || pixelOffset > size || h.colorsUsed > 256) throw EInvalidGraphic();
  format.paletteEntrySize = headerSize == kCoreHeaderSize ? 3 : 4;
  format.palette = data + tableOffset;
  if (h.bitCount <= 8) {
    // Counts the whole entries that fit before the pixels: a 12-byte header and pixels at offset
    // 50 leave 24 bytes, so 8 entries of 3 bytes.
    const uint32_t room = static_cast<uint32_t>((pixelOffset - tableOffset) / format.paletteEntrySize);
    format.paletteCount = h.colorsUsed != 0 ? h.colorsUsed : std::min(1u << h.bitCount, room);
    if (format.paletteCount > room) throw EInvalidGraphic();
  }
  // Everything below allocates by the picture's size: a few bytes of run-length data may ask for it all.
  budget.Take(h.width, rows);
  const uint8_t* pixels = data + pixelOffset;
  const size_t available = size - pixelOffset;

  if (h.compression == kCompressionRle8 || h.compression == kCompressionRle4) {
    if (h.imageSize > available) throw EInvalidGraphic();
    // Only the first paletteCount entries are set; ExpandRle gets that count as its limit for
    // indices.
    uint32_t palette[256];
    for (uint32_t i = 0; i < format.paletteCount; ++i) palette[i] = PaletteColor(format, i);
    return Reencoded(h.width, rows,
                     ExpandRle(pixels, h.imageSize != 0 ? h.imageSize : available, h.bitCount, h.width,
                               static_cast<int>(rows), palette, format.paletteCount));
  }

  const uint64_t rowSize = h.RowSize();
  const uint64_t pixelBytes = rowSize * rows;
  // An image size of 0 stands for the computed size. A stated size may be larger than the rows
  // need, but then all of it must be present.
  if ((h.imageSize != 0 && h.imageSize < pixelBytes) ||
      std::max<uint64_t>(h.imageSize, pixelBytes) > available) {
    throw EInvalidGraphic();
  }
  // This comes before both ways out, because a copy would carry a bad index along and RowDecoder
  // would turn it into black without an error.
  if (!IndicesWithinPalette(format, pixels, rowSize, rows)) throw EInvalidGraphic();
  if (IsStoreInfoHeaderSize(headerSize) && !RefersToProfile(data + kFileHeaderSize)) {
    BmpLayout layout = MeasureStoreImage(data);
    // A store image is delimited by its headers alone, so a gap before the pixels or a differing
    // file size forces re-encoding. Equality also keeps the copy below within the data, as
    // fileSize is at most size.
    if (layout.pixelOffset == pixelOffset && layout.totalSize == fileSize) {
      StoreImage image;
      image.bytes.assign(data, data + fileSize);
      ReadStoreMasks(image.bytes.data(), layout);
      image.layout = layout;
      return image;
    }
  }
  return Reencoded(h.width, rows, DecodeRows(format, pixels, rowSize, rows, h.TopDown()));
}
