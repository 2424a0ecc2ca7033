// Fuzzes the BMP codec: folder files and store images; whatever loads must save and reload unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/base/Bitmap.h"

namespace {

// Single pixels and whole rows are decoded by separate code; they must agree.
void CheckPixelAgreesWithRows(const TBitmap& bitmap, int x, int y) {
  const uint32_t rgb = bitmap.Pixels()[static_cast<size_t>(y) * bitmap.Width() + x];
  const TColor expected =
      RGBColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
  if (bitmap.Pixel(x, y) != expected) std::abort();
}

void CheckSavedImageReloads(const TBitmap& bitmap) {
  const std::vector<uint32_t>& pixels = bitmap.Pixels();
  CheckPixelAgreesWithRows(bitmap, 0, 0);
  CheckPixelAgreesWithRows(bitmap, bitmap.Width() - 1, bitmap.Height() - 1);
  CheckPixelAgreesWithRows(bitmap, bitmap.Width() / 2, bitmap.Height() / 3);
  TMemoryStream saved;
  bitmap.SaveToStream(saved);
  saved.Seek(0);
  TBitmap reloaded;
  reloaded.LoadFromStream(saved);  // a failure here escapes and is reported as a crash
  if (saved.Position() != saved.Size() || reloaded.Pixels() != pixels || reloaded.Image() != bitmap.Image()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    TBitmap file;
    file.LoadFromFileImage(data, size);
    CheckSavedImageReloads(file);
  } catch (const EInvalidGraphic&) {
  }
  try {
    TBorrowedStream stream(data, size);
    TBitmap stored;
    stored.LoadFromStream(stream);
    if (stream.Position() != stored.Image().size()) std::abort();
    CheckSavedImageReloads(stored);
  } catch (const EInvalidGraphic&) {
  } catch (const EReadError&) {
  }
  return 0;
}
