// TBitmap: a device-independent picture held as the BMP file image it was read from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BmpFormat.h"
#include "BmpPixels.h"
#include "Colors.h"
#include "PictureBudget.h"
#include "Stream.h"

// The picture keeps the bytes of a complete, uncompressed BMP file image (file header,
// info header, masks, colour table, pixel rows) and decodes pixels only when they are
// asked for, so reading and writing a store costs little more than copying its bytes.
//
// Two ways in:
//  - LoadFromStream: one image inside a graphics store stream. Uncompressed only. The image
//    is delimited by its headers alone (info header size, bit-field masks for 16/32 bits,
//    colour table of the used-colour count or 2^bits for 1/4/8 bits, pixel array of the
//    image-size field or row size x |height|); exactly those bytes are consumed, and saving
//    writes them back unchanged.
//  - LoadFromFile / LoadFromFileImage: a BMP file from a folder. Also OS/2 headers, V4/V5
//    headers, RLE4/RLE8, top-down rows, a gap before the pixels (the pixel offset is
//    honoured). Images that are not already in the store's form are re-encoded as an
//    uncompressed 32-bit image, so that SaveToStream always writes a valid store image.
//
// Errors: EReadError when a stream ends inside an image; EInvalidGraphic for anything that
// is not an acceptable BMP; EFOpenError when a file cannot be opened. Sizes read from the
// input never cause an allocation before the bytes exist, and a picture is measured against its
// budget (PictureBudget.h) from its headers, before its pixels are allocated or decoded; a picture
// read without one gets a budget of its own. A failed load leaves the picture as it was.
//
// Colour indices beyond the colour table: a folder file that has any is refused; inside a
// store (whose pixels are not looked at when loading) they read as black.
class TBitmap {
 public:
  TBitmap() = default;

  // A 24-bit picture of the given pixels (row-major, top row first, TColor values).
  static TBitmap FromColors(int width, int height, const std::vector<TColor>& pixels);

  bool Empty() const { return Width() == 0 || Height() == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitCount() const { return bitCount_; }

  void LoadFromStream(TStream& stream);
  void LoadFromStream(TStream& stream, TPictureBudget& budget);
  void LoadFromFile(const std::string& path);
  void LoadFromFile(const std::string& path, TPictureBudget& budget);
  void LoadFromFileImage(const uint8_t* data, size_t size);
  void LoadFromFileImage(const uint8_t* data, size_t size, TPictureBudget& budget);
  // Writes the complete BMP file image; an empty picture writes nothing.
  void SaveToStream(TStream& stream) const;
  void SaveToFile(const std::string& path) const;
  void Clear();

  // The file image exactly as SaveToStream writes it.
  const std::vector<uint8_t>& Image() const { return image_; }

  // The pixel at (x, y), top row 0, as a TColor (red in the low byte); clNone outside the picture.
  TColor Pixel(int x, int y) const;
  // All pixels, top row first, each 0x00RRGGBB (the layout of a 32-bit top-down DIB).
  const std::vector<uint32_t>& Pixels() const;

 private:
  // Takes a checked store image; pixels are its decoded pixels when the caller has them already.
  void Adopt(std::vector<uint8_t> image, const BmpLayout& layout, std::vector<uint32_t> pixels = {});
  PixelFormat Format() const;
  const uint8_t* StoredRow(int y) const;

  std::vector<uint8_t> image_;
  BmpLayout layout_;
  int width_ = 0;
  int height_ = 0;
  int bitCount_ = 0;
  mutable std::shared_ptr<const std::vector<uint32_t>> pixels_;  // decoded on demand
};
