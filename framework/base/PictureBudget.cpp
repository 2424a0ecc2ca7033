// What the pictures of one skin may ask of memory and screen.
#include "PictureBudget.h"

void TPictureBudget::Take(int64_t width, int64_t rows) {
  const std::string size = std::to_string(width) + " x " + std::to_string(rows) + " pixels";
  // Checking the sides first bounds the product below: sides from 0 to 4096 give at most
  // 16,777,216 pixels.
  if (width > kMaxPictureSide || rows > kMaxPictureSide)
    throw EPictureOverBudget(size + ", more than " + std::to_string(kMaxPictureSide) +
                             " pixels a side: larger than a screen can show");
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(rows);
  // left_ is unsigned, so it must be compared before the subtraction or it would wrap to a huge
  // allowance. A picture that uses up exactly what is left is accepted.
  if (pixels > left_)
    throw EPictureOverBudget(size + ", more than the " + std::to_string(left_) + " left of the " +
                             std::to_string(allowance_) + " pixels a skin's pictures may have together");
  left_ -= pixels;
}
