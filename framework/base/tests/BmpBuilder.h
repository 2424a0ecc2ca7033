// Test helper: builds BMP file images field by field, so a test shows exactly what it feeds the codec.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Collects BMP header fields, masks, palette and pixel bytes through chained setters and lays them
// out as one file image in Build. Values are written as given and not checked against each other,
// so a test can build contradictory images. Only the file size and pixel offset are worked out,
// and only when unset. The defaults describe a 1 x 1 picture of 24 bits, for which the caller
// supplies the pixel bytes.
struct BmpBuilder {
  using Bytes = std::vector<uint8_t>;
  using Colors = std::vector<uint32_t>;

  BmpBuilder& Header(uint32_t size) { return Set(headerSize_, size); }  // 12: OS/2 core, 3-byte colours
  // A negative height marks rows stored from the top down.
  BmpBuilder& Size(int32_t width, int32_t height) { return Set(width_, width).Set(height_, height); }
  BmpBuilder& Planes(uint16_t planes) { return Set(planes_, planes); }
  BmpBuilder& Bits(uint16_t bitCount) { return Set(bitCount_, bitCount); }
  BmpBuilder& Compression(uint32_t compression) { return Set(compression_, compression); }
  BmpBuilder& ImageSize(uint32_t imageSize) { return Set(imageSize_, imageSize); }
  // Not derived from Palette: left at 0 it means the full 2^bits colours, however many entries are
  // written.
  BmpBuilder& ColorsUsed(uint32_t colorsUsed) { return Set(colorsUsed_, colorsUsed); }
  BmpBuilder& Resolution(int32_t pixelsPerMeter) { return Set(pixelsPerMeter_, pixelsPerMeter); }
  // Red, green, blue: after a 40-byte header, inside a longer one.
  BmpBuilder& Masks(Colors masks) { return Set(masks_, std::move(masks)); }
  BmpBuilder& Palette(Colors palette) { return Set(palette_, std::move(palette)); }  // 0x00RRGGBB
  BmpBuilder& Gap(uint32_t gap) { return Set(gap_, gap); }  // bytes between colour table and pixels
  BmpBuilder& Pixels(Bytes pixels) { return Set(pixels_, std::move(pixels)); }    // padding included
  BmpBuilder& FileSize(uint32_t fileSize) { return Set(fileSize_, fileSize); }    // default: the length
  BmpBuilder& PixelOffset(uint32_t offset) { return Set(pixelOffset_, offset); }  // default: the pixels

  uint32_t headerSize_ = 40;
  int32_t width_ = 1;
  int32_t height_ = 1;
  uint16_t planes_ = 1;
  uint16_t bitCount_ = 24;
  uint32_t compression_ = 0;
  uint32_t imageSize_ = 0;
  uint32_t colorsUsed_ = 0;
  int32_t pixelsPerMeter_ = 2835;
  Colors masks_;
  Colors palette_;
  uint32_t gap_ = 0;
  Bytes pixels_;
  // Optional, so that an explicit 0, as in PixelOffset(0), differs from a field left unset.
  std::optional<uint32_t> fileSize_;
  std::optional<uint32_t> pixelOffset_;

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> out;
    // Writes the low byte first and drops bits above 16.
    auto put16 = [&out](uint32_t v) {
      out.push_back(static_cast<uint8_t>(v));
      out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
      put16(v & 0xFFFF);
      put16(v >> 16);
    };
    const bool core = headerSize_ == 12;
    // Only a 40-byte header is followed by the masks; a longer one holds them within headerSize_,
    // so counting them here would shift the pixels.
    const size_t masksAfter = headerSize_ == 40 ? masks_.size() * 4 : 0;
    const size_t entrySize = core ? 3 : 4;
    // With a 40-byte header, three masks and no palette this is 14 + 40 + 12 = 66.
    const uint32_t start =
        static_cast<uint32_t>(14 + headerSize_ + masksAfter + palette_.size() * entrySize + gap_);
    const uint32_t total = static_cast<uint32_t>(start + pixels_.size());
    out.push_back('B');
    out.push_back('M');
    put32(fileSize_.value_or(total));
    put32(0);
    put32(pixelOffset_.value_or(start));
    put32(headerSize_);
    if (core) {
      put16(static_cast<uint32_t>(width_));
      put16(static_cast<uint32_t>(height_));
      put16(planes_);
      put16(bitCount_);
    } else {
      put32(static_cast<uint32_t>(width_));
      // The cast keeps the bit pattern, so -2 is written as FE FF FF FF.
      put32(static_cast<uint32_t>(height_));
      put16(planes_);
      put16(bitCount_);
      put32(compression_);
      put32(imageSize_);
      put32(static_cast<uint32_t>(pixelsPerMeter_));
      put32(static_cast<uint32_t>(pixelsPerMeter_));
      put32(colorsUsed_);
      put32(0);
      if (headerSize_ > 40) {
        for (size_t i = 0; i < 3; ++i) put32(i < masks_.size() ? masks_[i] : 0);
        // Zeroes the rest of the longer header. Its size must be at least 52, or this would cut
        // off the masks just written.
        out.resize(14 + headerSize_);
      }
      if (headerSize_ == 40) {
        for (uint32_t mask : masks_) put32(mask);
      }
    }
    // Entries go out as blue, green, red, so 0xFF0000 becomes 00 00 FF.
    for (uint32_t color : palette_) {
      out.push_back(static_cast<uint8_t>(color));
      out.push_back(static_cast<uint8_t>(color >> 8));
      out.push_back(static_cast<uint8_t>(color >> 16));
      if (!core) out.push_back(0);
    }
    out.resize(out.size() + gap_);
    out.insert(out.end(), pixels_.begin(), pixels_.end());
    return out;
  }

 private:
  template <typename T, typename V>
  BmpBuilder& Set(T& field, V value) {
    field = std::move(value);
    return *this;
  }
};
