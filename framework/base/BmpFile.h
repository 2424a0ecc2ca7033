// BMP files from a folder: every variant the codec accepts, brought into the form a store holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BmpFormat.h"
#include "PictureBudget.h"

struct StoreImage {
  std::vector<uint8_t> bytes;
  BmpLayout layout;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB top row first when decoding was needed, else empty
};

// The file's own bytes (up to the end of its image) when it already is a store image with a
// file-size field equal to its length; otherwise its pixels re-encoded as an uncompressed
// 32-bit image. Raises EInvalidGraphic for anything not accepted, including colour indices
// beyond the colour table and run-length data that leaves the picture. The picture is taken from
// the budget once its headers are read, before anything of its size is allocated (EPictureOverBudget).
StoreImage ReadBmpFile(const uint8_t* data, size_t size, TPictureBudget& budget);
