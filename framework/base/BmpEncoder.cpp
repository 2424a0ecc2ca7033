// BMP writing: store images made from decoded pixels.
#include "BmpEncoder.h"

#include "BmpFormat.h"

// Lays out the file header, info header and pixel rows in one zero-filled buffer, so header fields
// not written here, row padding and the fourth byte of 32-bit pixels stay 0. The caller's top row
// is written last, because a positive height means rows stored bottom-up.
std::vector<uint8_t> EncodeBmp(int width, int height, const uint32_t* pixels, int bitCount) {
  const size_t bytesPerPixel = bitCount / 8;
  // Rounds up to a multiple of 4: three pixels of 24 bits take 9 bytes and get a row of 12.
  const size_t rowSize = (width * bytesPerPixel + 3) / 4 * 4;
  const size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;
  const size_t imageSize = rowSize * height;
  std::vector<uint8_t> image(pixelOffset + imageSize);
  uint8_t* p = image.data();
  p[0] = 'B';
  p[1] = 'M';
  PutLe32(p + 2, static_cast<uint32_t>(image.size()));
  PutLe32(p + 10, static_cast<uint32_t>(pixelOffset));
  uint8_t* info = p + kFileHeaderSize;
  PutLe32(info, kInfoHeaderSize);
  PutLe32(info + 4, static_cast<uint32_t>(width));
  PutLe32(info + 8, static_cast<uint32_t>(height));
  PutLe16(info + 12, 1);
  PutLe16(info + 14, static_cast<uint16_t>(bitCount));
  PutLe32(info + 20, static_cast<uint32_t>(imageSize));
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = pixels + static_cast<size_t>(height - 1 - y) * width;
    uint8_t* row = p + pixelOffset + y * rowSize;
    for (int x = 0; x < width; ++x) {
      uint8_t* out = row + x * bytesPerPixel;
      out[0] = static_cast<uint8_t>(source[x]);
      out[1] = static_cast<uint8_t>(source[x] >> 8);
      out[2] = static_cast<uint8_t>(source[x] >> 16);
    }
  }
  return image;
}
