// TBitmap: a device-independent picture held as the BMP file image it was read from.
#include "Bitmap.h"

#include <cstring>

#include "BmpEncoder.h"
#include "BmpFile.h"

TBitmap TBitmap::FromColors(int width, int height, const std::vector<TColor>& pixels) {
  TBitmap bitmap;
  // The product is taken in 64 bits, so large sides cannot overflow int; negative sides are
  // refused first, as the cast would turn them into huge counts.
  if (width < 0 || height < 0 || pixels.size() != static_cast<uint64_t>(width) * height)
    throw EInvalidGraphic();
  if (width == 0 || height == 0) return bitmap;
  CheckPixelCount(width, static_cast<uint32_t>(height));
  std::vector<uint32_t> rgb(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const TColor color = ColorToRGB(pixels[i]);
    // TColor has red in the low byte, the decoded form has it in the third: RGBColor(40, 90, 160)
    // is 0xA05A28 as a TColor and becomes 0x285AA0 here.
    rgb[i] = RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color);
  }
  std::vector<uint8_t> image = EncodeBmp(width, height, rgb.data(), 24);
  BmpLayout layout = MeasureStoreImage(image.data());
  ReadStoreMasks(image.data(), layout);
  bitmap.Adopt(std::move(image), layout, std::move(rgb));
  return bitmap;
}

void TBitmap::LoadFromStream(TStream& stream) {
  TPictureBudget budget;
  LoadFromStream(stream, budget);
}

void TBitmap::LoadFromStream(TStream& stream, TPictureBudget& budget) {
  uint8_t head[kFileHeaderSize + kMaxInfoHeaderSize];
  stream.ReadBuffer(head, kFileHeaderSize + 4);
  const uint32_t headerSize = Le32(head + kFileHeaderSize);
  // Must precede the next read: the size is used as a length into the fixed head buffer, and one
  // below 4 would wrap in the subtraction.
  if (!IsStoreInfoHeaderSize(headerSize)) throw EInvalidGraphic();
  stream.ReadBuffer(head + kFileHeaderSize + 4, headerSize - 4);
  BmpLayout layout = MeasureStoreImage(head);
  const size_t headBytes = kFileHeaderSize + headerSize;
  const uint64_t rest = layout.totalSize - headBytes;
  // Tested before the image is allocated, so a header that claims more bytes than the stream has
  // left costs no memory.
  if (rest > stream.Remaining()) throw EReadError();
  budget.Take(layout.width, layout.height);
  std::vector<uint8_t> image(static_cast<size_t>(layout.totalSize));
  std::memcpy(image.data(), head, headBytes);
  stream.ReadBuffer(image.data() + headBytes, static_cast<size_t>(rest));
  // Read from the whole image, since head ends with the info header.
  ReadStoreMasks(image.data(), layout);
  Adopt(std::move(image), layout);
}

void TBitmap::LoadFromFile(const std::string& path) {
  TPictureBudget budget;
  LoadFromFile(path, budget);
}

void TBitmap::LoadFromFile(const std::string& path, TPictureBudget& budget) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  LoadFromFileImage(bytes.data(), bytes.size(), budget);
}

void TBitmap::LoadFromFileImage(const uint8_t* data, size_t size) {
  TPictureBudget budget;
  LoadFromFileImage(data, size, budget);
}

void TBitmap::LoadFromFileImage(const uint8_t* data, size_t size, TPictureBudget& budget) {
  StoreImage image = ReadBmpFile(data, size, budget);
  Adopt(std::move(image.bytes), image.layout, std::move(image.pixels));
}

void TBitmap::SaveToStream(TStream& stream) const {
  if (!image_.empty()) stream.WriteBuffer(image_.data(), image_.size());
}

void TBitmap::SaveToFile(const std::string& path) const {
  TFileStream file(path, FileMode::Create);
  SaveToStream(file);
}

void TBitmap::Clear() { *this = TBitmap(); }

// Decodes just this pixel from the stored bytes and leaves the cache of Pixels() unfilled.
TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  const uint32_t rgb = DecodePixel(Format(), StoredRow(y), x);
  return RGBColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

// Decodes the whole picture on the first call and keeps the result, which copies of the picture
// then share. The reference is good only until this picture is loaded again, cleared or assigned.
const std::vector<uint32_t>& TBitmap::Pixels() const {
  if (!pixels_) {
    auto pixels = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(width_) * height_);
    const RowDecoder decoder(Format());
    for (int y = 0; y < height_; ++y)
      decoder.Decode(StoredRow(y), pixels->data() + static_cast<size_t>(y) * width_);
    pixels_ = std::move(pixels);
  }
  return *pixels_;
}

void TBitmap::Adopt(std::vector<uint8_t> image, const BmpLayout& layout, std::vector<uint32_t> pixels) {
  // The allocation that may throw comes before any member changes, so a failure leaves the old
  // picture whole. Without given pixels this stays null, which drops the old cache and makes
  // Pixels() decode anew.
  std::shared_ptr<const std::vector<uint32_t>> decoded;
  if (!pixels.empty()) decoded = std::make_shared<const std::vector<uint32_t>>(std::move(pixels));
  image_ = std::move(image);
  layout_ = layout;
  width_ = layout.width;
  height_ = layout.height;
  bitCount_ = layout.bitCount;
  pixels_ = std::move(decoded);
}

PixelFormat TBitmap::Format() const {
  PixelFormat format;
  format.width = width_;
  format.bitCount = bitCount_;
  for (int i = 0; i < 3; ++i) format.masks[i] = layout_.masks[i];
  // Points into image_, so the format must not outlive the current image.
  format.palette = image_.data() + layout_.paletteOffset;
  format.paletteCount = layout_.paletteCount;
  return format;
}

const uint8_t* TBitmap::StoredRow(int y) const {
  // Rows are stored bottom first unless topDown is set: with a height of 3, row 0 is stored row 2.
  const int storedRow = layout_.topDown ? y : height_ - 1 - y;
  return image_.data() + layout_.pixelOffset + static_cast<size_t>(storedRow) * layout_.rowSize;
}
