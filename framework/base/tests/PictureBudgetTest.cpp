// The budget of a skin's pictures: the side of each, the pixels of all together, checked from the
// headers, so that a picture over it is refused before its pixels cost anything.
#include <gtest/gtest.h>

#include "BmpBuilder.h"
#include "framework/base/Bitmap.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kSide = kMaxPictureSide;
constexpr int kAllowance = static_cast<int>(kSkinPixelAllowance);

// Run-length data that ends the picture at once: a few bytes that ask for width x height pixels.
Bytes EndingAtOnce(int32_t width, int32_t height) {
  return BmpBuilder()
      .Size(width, height)
      .Bits(8)
      .Compression(1)
      .Palette({0, 0xFFFFFF})
      .Pixels({0, 1})
      .Build();
}

// An uncompressed one-bit picture in the form a store holds (its pixel bytes are present).
Bytes Monochrome(int32_t width, int32_t height) {
  const size_t rowSize = (static_cast<size_t>(width) + 31) / 32 * 4;
  return BmpBuilder()
      .Size(width, height)
      .Bits(1)
      .Palette({0, 0xFFFFFF})
      .Pixels(Bytes(rowSize * height))
      .Build();
}

std::string Refusal(const Bytes& file, TPictureBudget& budget) {
  TBitmap bitmap;
  try {
    bitmap.LoadFromFileImage(file.data(), file.size(), budget);
  } catch (const EPictureOverBudget& refusal) {
    EXPECT_TRUE(bitmap.Empty());
    return refusal.what();
  }
  EXPECT_FALSE(bitmap.Empty());
  return "";
}

struct SizeCase {
  int32_t width, height;
  const char* refusal;  // a part of the refusal's text, "" when accepted
};

TEST(PictureBudget, APictureAloneIsHeldToTheSideAndTheAllowance) {
  const SizeCase cases[] = {
      {kSide, kAllowance / kSide, ""},  // a strip as long as a side may be, of all the allowance
      {1024, 1024, ""},
      {kSide + 1, 1, "4097 x 1 pixels, more than 4096 pixels a side"},
      {1, kSide + 1, "1 x 4097 pixels, more than 4096 pixels a side"},
      {1025, 1024, "1025 x 1024 pixels, more than the 1048576 left of the 1048576 pixels"},
      {kSide, kSide, "4096 x 4096 pixels, more than the 1048576 left"},
      {kAllowance, 1, "a side"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    for (const Bytes& file : {EndingAtOnce(c.width, c.height), Monochrome(c.width, c.height)}) {
      TPictureBudget budget;
      const std::string refusal = Refusal(file, budget);
      if (*c.refusal)
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
      else
        EXPECT_EQ(refusal, "");
    }
  }
}

TEST(PictureBudget, AStoreImageIsMeasuredBeforeItsBytesAreCopied) {
  const Bytes image = Monochrome(1025, 1024);
  TBorrowedStream stream(image.data(), image.size());
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromStream(stream), EPictureOverBudget);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(PictureBudget, PicturesOfOneBudgetShareTheAllowance) {
  TPictureBudget budget;
  EXPECT_EQ(Refusal(EndingAtOnce(1024, 512), budget), "");
  EXPECT_EQ(Refusal(Monochrome(1024, 511), budget), "");
  // 1024 pixels are left: a refused picture takes none of them.
  EXPECT_NE(Refusal(EndingAtOnce(1025, 1), budget).find("more than the 1024 left"), std::string::npos);
  EXPECT_EQ(Refusal(EndingAtOnce(1024, 1), budget), "");
  EXPECT_NE(Refusal(Monochrome(1, 1), budget).find("more than the 0 left"), std::string::npos);
}

TEST(PictureBudget, ARefusalIsAnInvalidPictureThatCanNameItself) {
  TPictureBudget budget(10);
  try {
    ReadNamedPicture("Skin.bmp", [&] { budget.Take(4, 3); });
    FAIL() << "not refused";
  } catch (const EInvalidGraphic& refusal) {
    EXPECT_EQ(
        std::string(refusal.what()),
        "Skin.bmp: 4 x 3 pixels, more than the 10 left of the 10 pixels a skin's pictures may have together");
  }
}

}  // namespace
