// The store's pictures of one load share one budget: the picture that goes over it is named, refused
// before its pixels are read, and leaves the store as a failing picture does.
#include <gtest/gtest.h>

#include <functional>

#include "StoreTestData.h"
#include "framework/base/tests/BmpBuilder.h"
#include "framework/testsupport/TestSupport.h"
#include "timer/skins/VsGraphics.h"

namespace {

// A one-bit picture in store form, its pixel bytes present: what it costs is its size alone.
std::vector<uint8_t> Monochrome(int32_t width, int32_t height) {
  const size_t rowSize = (static_cast<size_t>(width) + 31) / 32 * 4;
  return BmpBuilder()
      .Size(width, height)
      .Bits(1)
      .Palette({0, 0xFFFFFF})
      .Pixels(std::vector<uint8_t>(rowSize * height))
      .Build();
}

// Half of the allowance, then one row more than the other half, then a picture of a single pixel.
const int32_t kWidth = 1024, kHalf = static_cast<int32_t>(kSkinPixelAllowance / 2 / kWidth);
const char kRefusal[] =
    "Second.bmp: 1024 x 513 pixels, more than the 524288 left of the 1048576 pixels a skin's pictures may "
    "have together";

std::string Refusal(const std::function<void()>& load) {
  try {
    load();
  } catch (const EPictureOverBudget& refusal) {
    return refusal.what();
  }
  return "not refused";
}

TEST(VsGraphicsBudget, AFolderLoadNamesThePictureOverTheBudgetAndKeepsItAndThoseAfter) {
  const std::string folder = ScratchDir("store-budget") + "/";
  WriteFileBytes(folder + "First.bmp", Monochrome(kWidth, kHalf));
  WriteFileBytes(folder + "Second.bmp", Monochrome(kWidth, kHalf + 1));
  WriteFileBytes(folder + "Third.bmp", Monochrome(1, 1));
  TVsGraphics store;
  for (const char* name : {"First.bmp", "Second.bmp", "Third.bmp"}) store.Add(Entry(name, Picture(2, 2, 1)));
  EXPECT_EQ(Refusal([&] { store.LoadFromFolder(folder); }), kRefusal);
  EXPECT_EQ(store.Items(0).Bitmap.Width(), kWidth);
  EXPECT_EQ(store.Items(1).Bitmap.Width(), 2);
  EXPECT_EQ(store.Items(2).Bitmap.Width(), 2);

  // Each load has a budget of its own: the next one starts from the whole allowance.
  WriteFileBytes(folder + "Second.bmp", Monochrome(kWidth, kHalf));
  EXPECT_EQ(Refusal([&] { store.LoadFromFolder(folder); }),
            "Third.bmp: 1 x 1 pixels, more than the 0 left of the 1048576 pixels a skin's pictures may have "
            "together");
  EXPECT_EQ(store.Items(1).Bitmap.Height(), kHalf);
}

TEST(VsGraphicsBudget, AStreamNamesTheEntryOverTheBudgetAndKeepsThoseBefore) {
  const std::vector<uint8_t> bytes = StoreBytes()
                                         .Header(3)
                                         .Named("First.bmp")
                                         .Byte(0)
                                         .Bytes(Monochrome(kWidth, kHalf))
                                         .Named("Second.bmp")
                                         .Byte(0)
                                         .Bytes(Monochrome(kWidth, kHalf + 1))
                                         .Named("Third.bmp")
                                         .Byte(0)
                                         .Bytes(Monochrome(1, 1))
                                         .Get();
  TVsGraphics store;
  TBorrowedStream stream(bytes.data(), bytes.size());
  EXPECT_EQ(Refusal([&] { store.LoadFromStream(stream); }), kRefusal);
  ASSERT_EQ(store.Count(), 1);
  EXPECT_EQ(store.Items(0).Name, "First.bmp");
}

}  // namespace
