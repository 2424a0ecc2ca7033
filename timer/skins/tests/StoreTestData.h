// Pictures and store streams made by hand for the store's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Bitmap.h"
#include "framework/base/Stream.h"
#include "timer/skins/VsGraphics.h"

// A w x h 24-bit picture whose pixels depend on seed, so pictures of different seeds differ.
inline TBitmap Picture(int w, int h, int seed) {
  std::vector<TColor> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(RGBColor(x * 7 + seed, y * 13 + seed, seed * 31));
  return TBitmap::FromColors(w, h, pixels);
}

inline TVsGraphic Entry(const std::string& name, const TBitmap& bitmap = TBitmap()) { return {name, bitmap}; }

inline std::vector<uint8_t> StreamBytes(const TVsGraphics& store) {
  TMemoryStream stream;
  store.SaveToStream(stream);
  return stream.Bytes();
}

// Builds a store stream field by field, so tests can write what SaveToStream never would.
class StoreBytes {
 public:
  StoreBytes& Int32(int32_t value) {
    stream_.WriteInt32(value);
    return *this;
  }
  StoreBytes& Byte(uint8_t value) {
    stream_.WriteByte(value);
    return *this;
  }
  StoreBytes& Text(const std::string& text) {
    stream_.WriteBuffer(text.data(), text.size());
    return *this;
  }
  StoreBytes& Bytes(const std::vector<uint8_t>& bytes) {
    stream_.WriteBuffer(bytes.data(), bytes.size());
    return *this;
  }
  StoreBytes& Header(int32_t count) { return Int32(static_cast<int32_t>(TVsGraphics::Magic)).Int32(count); }
  StoreBytes& Named(const std::string& name) { return Int32(static_cast<int32_t>(name.size())).Text(name); }

  std::vector<uint8_t> Get() const { return stream_.Bytes(); }

 private:
  TMemoryStream stream_;
};

// Counts the change notifications of a store.
struct NotificationCounter {
  explicit NotificationCounter(TVsPersistent& object) {
    object.OnChange = [this, &object](TVsPersistent* sender) {
      ++count;
      if (sender != &object) ++foreignSenders;
    };
  }
  int count = 0;
  int foreignSenders = 0;
};
