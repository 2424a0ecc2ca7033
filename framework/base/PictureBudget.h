// What the pictures of one skin may ask of memory and screen, checked from their headers before any
// of their pixels is allocated.
#pragma once

#include <cstdint>
#include <string>

#include "Exceptions.h"

// No side of a picture may be longer than this. A skin's window is as large as its background
// picture, and a window wider or taller than the largest screens in use (3840 x 2160 and the like)
// cannot be seen or handled whole; button pictures hold their five frames side by side, so a long
// strip must still fit.
constexpr int32_t kMaxPictureSide = 4096;

// All pictures of one skin together may have no more pixels than this (1024 x 1024; 4 MiB as 32-bit
// pixels). A loaded picture may be held as its file image, its decoded pixels and the window's paint
// buffer at once, so this keeps what an accepted skin adds to the timer's memory to a few MiB, and a
// file a few bytes long cannot ask for more. Every shipped skin has fewer than 100,000 pixels.
constexpr uint64_t kSkinPixelAllowance = uint64_t{1} << 20;

// A picture refused by the budget: what() names the rule it breaks (and the picture, once the store
// that knows its name has added it).
class EPictureOverBudget : public EInvalidGraphic {
 public:
  explicit EPictureOverBudget(const std::string& message) : EInvalidGraphic(message) {}
  // The same refusal, naming the picture.
  EPictureOverBudget Naming(const std::string& picture) const {
    return EPictureOverBudget(picture + ": " + what());
  }
};

// Runs read, which reads the picture called name; a refusal by the budget names the picture.
template <typename Reader>
void ReadNamedPicture(const std::string& name, Reader read) {
  try {
    read();
  } catch (const EPictureOverBudget& refusal) {
    throw refusal.Naming(name);
  }
}

// The pixels still allowed to the pictures of one load. A picture read on its own gets a budget of
// its own, so it may have all of the allowance.
class TPictureBudget {
 public:
  explicit TPictureBudget(uint64_t allowance = kSkinPixelAllowance)
      : left_(allowance), allowance_(allowance) {}

  // Takes a picture of width x rows from the budget, or raises EPictureOverBudget, taking nothing.
  void Take(int64_t width, int64_t rows);

 private:
  uint64_t left_;
  uint64_t allowance_;
};
