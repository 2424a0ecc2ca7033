// BMP run-length data: expanding RLE8 and RLE4 pixels of folder files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Expands the run-length data of a bottom-up picture of 8 (RLE8) or 4 (RLE4) bits per pixel
// into width x height pixels 0x00RRGGBB, top row first. Pixels the data skips (by a delta, an
// early end of line or of the picture, or data that simply ends) are black. Raises
// EInvalidGraphic for pixels beyond the end of a row or above the last row, deltas leaving the
// picture, absolute runs cut off by the end of the data, and colour indices beyond the palette.
// The caller keeps width x height within kMaxPixels.
std::vector<uint32_t> ExpandRle(const uint8_t* data, size_t size, int bitCount, int width, int height,
                                const uint32_t* palette, uint32_t paletteCount);
