// BMP writing: store images made from decoded pixels.
#pragma once

#include <cstdint>
#include <vector>

// An uncompressed, bottom-up image of 24 or 32 bits per pixel with a 40-byte info header and a
// file-size field equal to its length, from width x height pixels 0x00RRGGBB, top row first.
// The caller keeps width x height within kMaxPixels.
std::vector<uint8_t> EncodeBmp(int width, int height, const uint32_t* pixels, int bitCount);
