// TBitmap against the BMP suite: good files decode to the suite's picture, bad ones are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "framework/base/Bitmap.h"
#include "framework/testsupport/TestSupport.h"

namespace {

// Decodes the files of the shared BMP corpora and checks the pictures, the refusals and the images
// written back. SuiteDir and Load turn a group folder and a file name into a decoded TBitmap,
// which is compared with another file, with single known pixels or with its own saved form. The
// first five tests go through LoadFromFile; the last feeds file bytes to LoadFromStream, where
// running out of bytes may also end in EReadError. Each test asks CorporaDir first and skips
// itself when that is empty, so no path is built on SuiteDir's empty result.
std::string SuiteDir(const std::string& group) {
  const std::string corpora = CorporaDir();
  return corpora.empty() ? "" : JoinPath(JoinPath(corpora, "bmp"), group);
}

TBitmap Load(const std::string& group, const std::string& name) {
  TBitmap bitmap;
  bitmap.LoadFromFile(JoinPath(SuiteDir(group), name));
  return bitmap;
}

// The largest difference of one colour channel between two pictures of the same size.
int MaxChannelDifference(const TBitmap& a, const TBitmap& b) {
  EXPECT_EQ(a.Width(), b.Width());
  EXPECT_EQ(a.Height(), b.Height());
  // 256 is more than two 8-bit channels can differ, so pictures of unequal size fail at every
  // tolerance, and the loop below cannot index past the end of b.
  if (a.Pixels().size() != b.Pixels().size()) return 256;
  int most = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    // Shifts 0, 8 and 16 pick the three colour bytes; the top byte of a pixel is left out of the
    // comparison.
    for (int shift = 0; shift < 24; shift += 8) {
      const int pa = (a.Pixels()[i] >> shift) & 0xFF, pb = (b.Pixels()[i] >> shift) & 0xFF;
      most = std::max(most, std::abs(pa - pb));
    }
  }
  return most;
}

// A saved picture is a store image: it reloads from a stream, exactly its own length, same pixels.
void ExpectSavedImageReloads(const TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  // Taken before the marker is written, so it is the length of the image alone.
  const uint64_t length = stream.Size();
  stream.WriteUInt32(0xDEADBEEF);
  stream.Seek(0);
  TBitmap reloaded;
  reloaded.LoadFromStream(stream);
  // A loader that read to the end of the stream would stop at length + 4, behind the marker.
  EXPECT_EQ(stream.Position(), length);
  EXPECT_EQ(reloaded.Pixels(), bitmap.Pixels());
}

TEST(BitmapCorpora, GoodFilesShowTheSuitePicture) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  struct SamePicture {
    const char* file;
    const char* reference;
    int tolerance;  // fewer bits per channel, or a reduced palette, round the colours
  };
  // Tolerance 0 demands equal pixels. The known colours in the next test show what the others
  // allow for: at (126, 0) rgb24 has 159, 159, 189 and pal8 has 153, 170, 204, so the largest
  // difference there is 15, within 51.
  const SamePicture cases[] = {
      {"rgb24pal.bmp", "rgb24.bmp", 0},   {"rgb32.bmp", "rgb24.bmp", 0},
      {"rgb32bf.bmp", "rgb24.bmp", 0},    {"rgb32bfdef.bmp", "rgb24.bmp", 0},
      {"rgb16.bmp", "rgb24.bmp", 4},      {"rgb16bfdef.bmp", "rgb24.bmp", 4},
      {"rgb16-565.bmp", "rgb24.bmp", 4},  {"rgb16-565pal.bmp", "rgb24.bmp", 4},
      {"pal8.bmp", "rgb24.bmp", 51},      {"pal8-0.bmp", "pal8.bmp", 0},
      {"pal8os2.bmp", "pal8.bmp", 0},     {"pal8rle.bmp", "pal8.bmp", 0},
      {"pal8topdown.bmp", "pal8.bmp", 0}, {"pal8v4.bmp", "pal8.bmp", 0},
      {"pal8v5.bmp", "pal8.bmp", 0},      {"pal4rle.bmp", "pal4.bmp", 0},
      {"pal1wb.bmp", "pal1.bmp", 0},
  };
  for (const SamePicture& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_LE(MaxChannelDifference(Load("g", c.file), Load("g", c.reference)), c.tolerance);
  }
}

TEST(BitmapCorpora, GoodFilesHaveTheKnownColours) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  // Colours as ImageMagick reports them for these pixels (x, y from the top left).
  struct KnownPixel {
    const char* file;
    int x, y;
    TColor color;
  };
  // Fewer bits round differently per channel: 159 becomes 19 of 31 in five bits, which spreads
  // back to 156, but 39 of 63 in six bits, which gives 158. That is why only green differs between
  // rgb16 and rgb16-565 at (126, 0).
  const KnownPixel cases[] = {
      {"rgb24.bmp", 0, 0, RGBColor(255, 0, 0)},
      {"rgb24.bmp", 126, 0, RGBColor(159, 159, 189)},
      {"rgb24.bmp", 126, 63, RGBColor(96, 96, 126)},
      {"rgb24.bmp", 64, 32, RGBColor(255, 255, 255)},
      {"rgb24.bmp", 30, 20, RGBColor(0, 0, 0)},
      {"pal8.bmp", 126, 0, RGBColor(153, 170, 204)},
      {"pal8.bmp", 100, 45, RGBColor(102, 128, 102)},
      {"pal4.bmp", 126, 0, RGBColor(255, 128, 255)},
      {"pal4.bmp", 100, 45, RGBColor(0, 128, 0)},
      {"pal4gs.bmp", 126, 63, RGBColor(93, 93, 93)},
      {"pal8gs.bmp", 100, 45, RGBColor(114, 114, 114)},
      {"pal1.bmp", 126, 0, RGBColor(255, 255, 255)},
      {"pal1.bmp", 100, 45, RGBColor(0, 0, 0)},
      {"pal1bg.bmp", 0, 0, RGBColor(64, 255, 64)},
      {"pal1bg.bmp", 30, 20, RGBColor(64, 64, 255)},
      {"rgb16.bmp", 126, 0, RGBColor(156, 156, 189)},
      {"rgb16-565.bmp", 126, 0, RGBColor(156, 158, 189)},
      {"pal8w124.bmp", 123, 60, RGBColor(51, 85, 102)},
      {"pal8w125.bmp", 124, 61, RGBColor(102, 85, 102)},
      {"pal8w126.bmp", 125, 62, RGBColor(51, 85, 102)},
      {"pal8nonsquare.bmp", 126, 31, RGBColor(102, 85, 102)},
      {"pal8nonsquare.bmp", 64, 16, RGBColor(255, 255, 255)},
  };
  for (const KnownPixel& c : cases) {
    EXPECT_EQ(Load("g", c.file).Pixel(c.x, c.y), c.color) << c.file << " at " << c.x << "," << c.y;
  }
}

TEST(BitmapCorpora, EveryGoodFileLoadsAndSavesAStoreImage) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  for (const std::string& path : FilesIn(SuiteDir("g"))) {
    SCOPED_TRACE(path);
    TBitmap bitmap;
    // ASSERT leaves the whole test at the first file that throws, since there is no picture to
    // save; the files after it are not tried.
    ASSERT_NO_THROW(bitmap.LoadFromFile(path));
    ExpectSavedImageReloads(bitmap);
  }
}

TEST(BitmapCorpora, EveryBadFileIsRefused) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  std::vector<std::string> files = FilesIn(SuiteDir("b"));
  // From group x just this file must be refused here; the store test below runs the whole group
  // but accepts either outcome.
  files.push_back(JoinPath(SuiteDir("x"), "ba-bm.bmp"));
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFile(path), EInvalidGraphic);
    EXPECT_TRUE(bitmap.Empty());
  }
}

TEST(BitmapCorpora, QuestionableFilesAreReadOrRefusedCleanly) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  for (const std::string& path : FilesIn(SuiteDir("q"))) {
    SCOPED_TRACE(path);
    TBitmap bitmap;
    // Only EInvalidGraphic counts as a refusal. An exception of another type leaves the test and
    // fails it.
    try {
      bitmap.LoadFromFile(path);
    } catch (const EInvalidGraphic&) {
      continue;
    }
    ExpectSavedImageReloads(bitmap);
  }
}

// Inside a store no suite file may make the reader run past its bytes or fail other than cleanly.
TEST(BitmapCorpora, EverySuiteFileAsAStoreImageIsReadOrRefusedCleanly) {
  if (CorporaDir().empty()) GTEST_SKIP() << "shared corpora folder (../shared/corpora) not present";
  for (const char* group : {"g", "q", "b", "x"}) {
    for (const std::string& path : FilesIn(SuiteDir(group))) {
      SCOPED_TRACE(path);
      // Read outside the try block, so trouble reading the file itself is not mistaken for a
      // refusal by the decoder.
      TMemoryStream stream(ReadFileBytes(path));
      TBitmap bitmap;
      try {
        bitmap.LoadFromStream(stream);
      } catch (const EInvalidGraphic&) {
        continue;
      } catch (const EReadError&) {
        continue;
      }
      const std::vector<uint8_t>& file = stream.Bytes();
      // The image kept must be the file's own bytes from the start to where the reader stopped,
      // unchanged; whatever follows in the file is not part of it.
      EXPECT_EQ(bitmap.Image(), std::vector<uint8_t>(file.begin(), file.begin() + stream.Position()));
      EXPECT_EQ(bitmap.Pixels().size(), static_cast<size_t>(bitmap.Width()) * bitmap.Height());
    }
  }
}

}  // namespace
