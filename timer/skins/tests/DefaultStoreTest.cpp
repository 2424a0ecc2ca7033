// The built-in skin's graphics store as the build generates it.
#include <gtest/gtest.h>

#include <set>

#include "StoreTestData.h"
#include "framework/testsupport/TestSupport.h"
#include "timer/skins/VsGraphics.h"

namespace {

// Builds the value from single bytes, lowest first, so neither the machine's byte order nor the
// alignment of offset matters. The top byte is cast before its shift because a byte promotes to
// int, where 128 or more shifted by 24 would reach the sign bit. Bytes 52 01 00 00 give 0x152,
// which is 338. The caller must make sure that offset + 3 lies inside the vector.
uint32_t LittleEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

// The rows stand in stream order, since the first test compares them with the store by index.
// bmpBytes is 62 bytes of headers and colour table plus the one-bit rows, each padded to four
// bytes: Down.bmp needs 12 bytes for 95 pixels, and 12 * 23 + 62 = 338.
const struct {
  const char* name;
  int width, height;
  size_t bmpBytes;
  bool whiteFirst;
  int frames;  // 0: not a button strip
} kEntries[] = {
    {"Down.bmp", 95, 23, 338, false, 5},    {"Help.bmp", 180, 29, 758, true, 5},
    {"Menu.bmp", 40, 7, 118, false, 5},     {"Minimize.bmp", 35, 7, 118, false, 5},
    {"Skin.bmp", 191, 124, 3038, false, 0}, {"Switch.bmp", 186, 20, 542, false, 5},
    {"Up.bmp", 95, 23, 338, false, 5},      {"M1.bmp", 1, 1, 66, false, 0},
    {"M2.bmp", 1, 1, 66, false, 0},
};

class DefaultStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to parse an
    // empty vector.
    ASSERT_FALSE(DefaultStorePath().empty()) << "TIMER_DEFAULT_STORE is not set";
    bytes = ReadFileBytes(DefaultStorePath());
  }
  std::vector<uint8_t> bytes;
};

TEST_F(DefaultStore, ParsesToTheNineEntriesAndEndsExactly) {
  // The total follows from the table: 8 bytes of magic and count, 5 bytes of name length and flag
  // for each of nine entries, 72 name bytes and 5382 picture bytes make 5507.
  ASSERT_EQ(bytes.size(), 5507u);
  TVsGraphics store;
  TMemoryStream stream(bytes);
  store.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  ASSERT_EQ(store.Count(), 9);
  for (int i = 0; i < 9; ++i) {
    const auto& want = kEntries[i];
    const TVsGraphic& entry = store.Items(i);
    EXPECT_EQ(entry.Name, want.name) << i;
    EXPECT_EQ(entry.Bitmap.Width(), want.width) << want.name;
    EXPECT_EQ(entry.Bitmap.Height(), want.height) << want.name;
    EXPECT_EQ(entry.Bitmap.BitCount(), 1) << want.name;
    const auto& image = entry.Bitmap.Image();
    // This has to be fatal, because the checks below read at fixed offsets up to byte 61.
    ASSERT_EQ(image.size(), want.bmpBytes) << want.name;
    EXPECT_EQ(LittleEndian32(image, 2), want.bmpBytes) << want.name << ": file size field";
    EXPECT_EQ(LittleEndian32(image, 10), 62u) << want.name << ": rows begin after the two-colour table";
    const uint32_t first = LittleEndian32(image, 54), second = LittleEndian32(image, 58);
    EXPECT_EQ(first, want.whiteFirst ? 0xFFFFFFu : 0u) << want.name;
    EXPECT_EQ(second, want.whiteFirst ? 0u : 0xFFFFFFu) << want.name;
  }
  EXPECT_EQ(StreamBytes(store), bytes);
}

// Every button shows five different frames, so each state can be told from the others.
TEST_F(DefaultStore, ButtonFramesAreDistinct) {
  TVsGraphics store;
  TMemoryStream stream(bytes);
  store.LoadFromStream(stream);
  for (const auto& want : kEntries) {
    if (want.frames == 0) continue;
    const TBitmap& strip = store.Items(store.IndexOf(want.name)).Bitmap;
    // The division rounds down: Switch.bmp gives 186 / 5 = 37, so its last pixel column belongs to
    // no compared frame.
    const int frameWidth = want.width / want.frames;
    // Equal frames collapse into one element of the set, so its size falls below the frame count
    // as soon as two states look alike.
    std::set<std::vector<TColor>> frames;
    for (int k = 0; k < want.frames; ++k) {
      std::vector<TColor> pixels;
      for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < frameWidth; ++x) pixels.push_back(strip.Pixel(k * frameWidth + x, y));
      frames.insert(pixels);
    }
    EXPECT_EQ(frames.size(), static_cast<size_t>(want.frames)) << want.name;
  }
}

// The digits are drawn in white and silver: the background under them must be dark.
TEST_F(DefaultStore, DigitAreasAreDark) {
  TVsGraphics store;
  TMemoryStream stream(bytes);
  store.LoadFromStream(stream);
  const TBitmap& skin = store.Items(store.IndexOf("Skin.bmp")).Bitmap;
  const struct {
    const char* area;
    int left, top, width, height;
  } areas[] = {{"hours", 23, 26, 31, 29}, {"minutes", 73, 26, 47, 29}, {"running time", 23, 75, 136, 29}};
  for (const auto& a : areas)
    for (int y = a.top; y < a.top + a.height; ++y)
      for (int x = a.left; x < a.left + a.width; ++x)
        ASSERT_EQ(skin.Pixel(x, y), clBlack) << a.area << " at " << x << ", " << y;
}

}  // namespace
