// BMP run-length data: expanding RLE8 and RLE4 pixels of folder files.
#include "BmpRle.h"

#include "Exceptions.h"

namespace {

constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

class RleCanvas {
 public:
  RleCanvas(int width, int height, const uint32_t* palette, uint32_t paletteCount)
      : pixels_(static_cast<size_t>(width) * height),
        width_(width),
        height_(height),
        palette_(palette),
        paletteCount_(paletteCount) {}

  // A run that goes past the end of its row is clipped there, as Windows draws it: ImageMagick writes
  // such runs in 8-bit files of odd width.
  void Put(uint32_t index) {
    if (index >= paletteCount_ || y_ >= height_) throw EInvalidGraphic();
    if (x_ == width_) return;
    pixels_[static_cast<size_t>(height_ - 1 - y_) * width_ + x_] = palette_[index];
    ++x_;
  }
  void EndLine() {
    if (y_ >= height_) throw EInvalidGraphic();
    x_ = 0;
    ++y_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    y_ += dy;
    if (x_ > width_ || y_ >= height_) throw EInvalidGraphic();
  }
  std::vector<uint32_t> Take() { return std::move(pixels_); }

 private:
  std::vector<uint32_t> pixels_;
  int width_, height_;
  const uint32_t* palette_;
  uint32_t paletteCount_;
  int x_ = 0, y_ = 0;  // y counts from the bottom row up
};

// Index k of a run: RLE4 alternates the high and the low nibble of each byte.
uint32_t RunIndex(const uint8_t* bytes, int bitCount, int k) {
  if (bitCount == 8) return bytes[k];
  const uint8_t byte = bytes[k / 2];
  return (k & 1) ? byte & 0x0F : byte >> 4;
}

}  // namespace

std::vector<uint32_t> ExpandRle(const uint8_t* data, size_t size, int bitCount, int width, int height,
                                const uint32_t* palette, uint32_t paletteCount) {
  RleCanvas canvas(width, height, palette, paletteCount);
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t count = data[i];
    const uint8_t value = data[i + 1];
    i += 2;
    if (count > 0) {
      // An encoded run repeats one byte: one index for RLE8, two alternating ones for RLE4.
      for (int k = 0; k < count; ++k) canvas.Put(RunIndex(&value, bitCount, bitCount == 8 ? 0 : k % 2));
    } else if (value == kEndOfLine) {
      canvas.EndLine();
    } else if (value == kEndOfBitmap) {
      break;
    } else if (value == kDelta) {
      if (i + 2 > size) throw EInvalidGraphic();
      canvas.Move(data[i], data[i + 1]);
      i += 2;
    } else {
      // An absolute run of value indices, its bytes padded to a 16-bit boundary.
      const size_t bytes = bitCount == 8 ? value : (value + 1) / 2;
      if (bytes > size - i) throw EInvalidGraphic();
      for (int k = 0; k < value; ++k) canvas.Put(RunIndex(data + i, bitCount, k));
      i += (bytes + 1) / 2 * 2;
    }
  }
  return canvas.Take();
}
