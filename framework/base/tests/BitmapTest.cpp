// TBitmap: pixels of every bit depth, exact store images, re-encoded folder files, hostile headers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

#include "BmpBuilder.h"
#include "framework/base/Bitmap.h"
#include "framework/testsupport/TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Rgb = std::vector<uint32_t>;  // 0x00RRGGBB, top row first

// Feeds hand-built BMP images to TBitmap and checks the decoded pixels, the bytes kept and the
// exception raised for bad input. Tables of BmpBuilder images drive most of it through two entry
// points: LoadFromStream takes a store image whose headers alone decide its length, while
// LoadFromFileImage takes a whole buffer and accepts more formats. Input in store form keeps its
// bytes; other accepted folder files are re-encoded at 32 bits, so that what is saved loads again
// as a store image. Colours in the tables are 0x00RRGGBB, the form Pixels() returns.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// Bridges the two colour forms: Pixels() yields 0x00RRGGBB, Pixel() a TColor. The casts keep the
// low byte of each shift, so 0xFF8001 becomes RGBColor(255, 128, 1).
TColor AsTColor(uint32_t rgb) {
  return RGBColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

// Reads from position 0 and does not look at what is left in the stream, so tests that care about
// the end position use their own stream.
TBitmap FromStream(const Bytes& bytes) {
  TMemoryStream stream(bytes);
  TBitmap bitmap;
  bitmap.LoadFromStream(stream);
  return bitmap;
}

TBitmap FromFileImage(const Bytes& bytes) {
  TBitmap bitmap;
  bitmap.LoadFromFileImage(bytes.data(), bytes.size());
  return bitmap;
}

// The stream starts empty, so the result is precisely what SaveToStream wrote, and an empty vector
// for a cleared picture.
Bytes Saved(const TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  return stream.Bytes();
}

// The size is asserted first because expected is indexed with the given width and height. A failed
// ASSERT returns from this helper only, so the calling test carries on with its next check.
void ExpectPixels(const TBitmap& bitmap, int width, int height, const Rgb& expected) {
  ASSERT_EQ(bitmap.Width(), width);
  ASSERT_EQ(bitmap.Height(), height);
  EXPECT_EQ(bitmap.Pixels(), expected);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      EXPECT_EQ(bitmap.Pixel(x, y), AsTColor(expected[y * width + x])) << "at " << x << "," << y;
    }
  }
}

// The pixel bytes in bmp stand in file order, bottom row first unless the height is negative,
// while expected lists the top row first. The two therefore look swapped in most cases of two
// rows.
struct PixelCase {
  const char* name;
  BmpBuilder bmp;
  bool storeForm;  // a valid store image as it is (else only a folder file)
  Rgb expected;
};

// Rows are padded to four bytes. In the first case 0x20 is binary 001, so the bottom row is black,
// black, white, and 0xA0 is 101, the top row white, black, white. In the 5-5-5 case the bytes
// 0x21, 0x04 form 0x0421, which holds 1 in each channel; 1 of 31 spreads to 8 of 255, hence
// 0x080808. In the delta case the run 1, 1 paints one red pixel, then 0, 2, 1, 1 moves one right
// and one up, so the next red pixel lands at the top right.
const PixelCase kPixelCases[] = {
    {"1 bit, rows padded",
     BmpBuilder().Size(3, 2).Bits(1).Palette({kBlack, kWhite}).Pixels({0x20, 0, 0, 0, 0xA0, 0, 0, 0}),
     true,
     {kWhite, kBlack, kWhite, kBlack, kBlack, kWhite}},
    {"4 bits",
     BmpBuilder()
         .Size(3, 2)
         .Bits(4)
         .ColorsUsed(4)
         .Palette({kBlack, kRed, kGreen, kBlue})
         .Pixels({0x30, 0x10, 0, 0, 0x12, 0x30, 0, 0}),
     true,
     {kRed, kGreen, kBlue, kBlue, kBlack, kRed}},
    {"8 bits, short palette",
     BmpBuilder()
         .Size(2, 2)
         .Bits(8)
         .ColorsUsed(3)
         .Palette({0x112233, 0x445566, 0x778899})
         .Pixels({1, 2, 0, 0, 2, 0, 0, 0}),
     true,
     {0x778899, 0x112233, 0x445566, 0x778899}},
    {"16 bits 5-5-5, channels spread to 8 bits",
     BmpBuilder().Size(2, 1).Bits(16).Pixels({0x00, 0x7C, 0x21, 0x04}),
     true,
     {kRed, 0x080808}},
    {"16 bits 5-6-5 bit fields",
     BmpBuilder()
         .Size(3, 1)
         .Bits(16)
         .Compression(3)
         .Masks({0xF800, 0x07E0, 0x001F})
         .Pixels({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}),
     true,
     {kRed, kGreen, kBlue}},
    {"24 bits",
     BmpBuilder().Size(2, 2).Pixels({0x30, 0x20, 0x10, 3, 2, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}),
     true,
     {kRed, kBlue, 0x102030, 0x010203}},
    {"24 bits top-down",
     BmpBuilder().Size(2, -2).Pixels({0x30, 0x20, 0x10, 3, 2, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}),
     true,
     {0x102030, 0x010203, kRed, kBlue}},
    {"32 bits, the fourth byte ignored",
     BmpBuilder().Size(1, 2).Bits(32).Pixels({0x44, 0x33, 0x22, 0xFF, 0x03, 0x02, 0x01, 0x80}),
     true,
     {0x010203, 0x223344}},
    {"32 bits bit fields, red in the high byte",
     BmpBuilder()
         .Size(1, 1)
         .Bits(32)
         .Compression(3)
         .Masks({0xFF000000, 0x00FF0000, 0x0000FF00})
         .Pixels({0x00, 0x33, 0x22, 0x11}),
     true,
     {0x112233}},
    {"V4 header with 5-6-5 masks inside",
     BmpBuilder()
         .Header(108)
         .Size(2, 1)
         .Bits(16)
         .Compression(3)
         .Masks({0xF800, 0x07E0, 0x001F})
         .Pixels({0x1F, 0x00, 0x00, 0xF8}),
     true,
     {kBlue, kRed}},
    {"V5 header, 8 bits",
     BmpBuilder().Header(124).Size(1, 1).Bits(8).ColorsUsed(2).Palette({kRed, kGreen}).Pixels({1, 0, 0, 0}),
     true,
     {kGreen}},
    {"OS/2 core header, 3-byte colour table",
     BmpBuilder().Header(12).Size(2, 1).Bits(1).Palette({kBlue, kRed}).Pixels({0x40, 0, 0, 0}),
     false,
     {kBlue, kRed}},
    {"gap before the pixels", BmpBuilder().Size(1, 1).Gap(6).Pixels({0xFF, 0, 0, 0}), false, {kBlue}},
    {"file-size field too small",
     BmpBuilder().Size(1, 1).Pixels({0xFF, 0, 0, 0}).FileSize(54),
     false,
     {kBlue}},
    {"RLE8: run, end of line, absolute run, end of picture",
     BmpBuilder()
         .Size(4, 2)
         .Bits(8)
         .Compression(1)
         .Palette({kBlack, kRed, kGreen})
         .Pixels({4, 1, 0, 0, 0, 3, 2, 1, 2, 0, 1, 0, 0, 0, 0, 1}),
     false,
     {kGreen, kRed, kGreen, kBlack, kRed, kRed, kRed, kRed}},
    {"RLE4: alternating run, absolute run, pixels skipped by an early end of line",
     BmpBuilder()
         .Size(4, 2)
         .Bits(4)
         .Compression(2)
         .Palette({kWhite, kRed, kGreen})
         .Pixels({4, 0x12, 0, 0, 0, 3, 0x21, 0x20, 0, 0, 0, 1}),
     false,
     {kGreen, kRed, kGreen, kBlack, kRed, kGreen, kRed, kGreen}},
    {"RLE8 run past the row end, clipped there",
     BmpBuilder().Size(2, 1).Bits(8).Compression(1).Palette({kRed, kGreen}).Pixels({3, 1, 0, 1}),
     false,
     {kGreen, kGreen}},
    {"RLE8 absolute run past the row end, clipped there",
     BmpBuilder()
         .Size(2, 2)
         .Bits(8)
         .Compression(1)
         .Palette({kRed, kGreen})
         .Pixels({0, 3, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1}),
     false,
     {kGreen, kBlack, kGreen, kRed}},
    {"RLE4 run past the row end, clipped there",
     BmpBuilder().Size(3, 1).Bits(4).Compression(2).Palette({kRed, kGreen}).Pixels({5, 0x01, 0, 1}),
     false,
     {kRed, kGreen, kRed}},
    {"RLE8 delta leaves pixels black",
     BmpBuilder()
         .Size(3, 2)
         .Bits(8)
         .Compression(1)
         .Palette({kWhite, kRed})
         .Pixels({1, 1, 0, 2, 1, 1, 1, 1, 0, 1}),
     false,
     {kBlack, kBlack, kRed, kRed, kBlack, kBlack}},
};

// Each image is decoded as a folder file, saved and decoded again as a store image, and both
// passes must show the same picture. Cases in store form are also loaded straight from the stream.
TEST(Bitmap, DecodesEveryKindOfPixel) {
  for (const PixelCase& c : kPixelCases) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = c.bmp.Build();
    // A negative height only marks rows stored top-down; the bitmap reports the positive value.
    const int width = c.bmp.width_, height = std::abs(c.bmp.height_);
    const TBitmap file = FromFileImage(bytes);
    ExpectPixels(file, width, height, c.expected);
    // Whatever the folder file was, what is saved is a store image of the same picture.
    const Bytes saved = Saved(file);
    ExpectPixels(FromStream(saved), width, height, c.expected);
    if (c.storeForm) {
      // An image already in store form is carried through byte for byte, with its bit depth,
      // rather than encoded anew.
      EXPECT_EQ(saved, bytes);
      EXPECT_EQ(file.BitCount(), c.bmp.bitCount_);
      ExpectPixels(FromStream(bytes), width, height, c.expected);
    } else {
      EXPECT_EQ(file.BitCount(), 32);
      // The new image has 54 bytes of headers and four bytes a pixel, which needs no row padding:
      // 4 x 2 pixels make 54 + 32 = 86 bytes.
      EXPECT_EQ(saved.size(), 54u + 4u * width * height);
      // Bytes 2 to 5 are the file-size field, low byte first. It must state the real length, even
      // where the source file's own field was too small.
      EXPECT_EQ(saved[2] | saved[3] << 8 | saved[4] << 16 | saved[5] << 24, static_cast<int>(saved.size()));
    }
  }
}

// Inside a store only the headers delimit an image: the bytes after it belong to the next entry.
struct DelimitCase {
  const char* name;
  BmpBuilder bmp;
};

// The length follows from header size, masks, colour table and pixel rows. The file-size and
// pixel-offset fields have no say, so 20, 0x7FFFFFFF or an offset of 0 change nothing. An
// image-size field larger than the rows does count: one 24-bit pixel fills a row of 4 bytes, but a
// field of 8 makes the four 9s part of the image. With one used colour the table is 4 bytes long,
// not 1024.
const DelimitCase kDelimitCases[] = {
    {"plain", BmpBuilder().Size(1, 1).Pixels({1, 2, 3, 0})},
    {"file-size field says less", BmpBuilder().Size(1, 1).Pixels({1, 2, 3, 0}).FileSize(20)},
    {"file-size field says more", BmpBuilder().Size(1, 1).Pixels({1, 2, 3, 0}).FileSize(0x7FFFFFFF)},
    {"pixel offset points elsewhere", BmpBuilder().Size(1, 1).Pixels({1, 2, 3, 0}).PixelOffset(0)},
    {"image-size field larger than the rows",
     BmpBuilder().Size(1, 1).ImageSize(8).Pixels({1, 2, 3, 0, 9, 9, 9, 9})},
    {"used colours fewer than 2^bits",
     BmpBuilder().Size(1, 1).Bits(8).ColorsUsed(1).Palette({kRed}).Pixels({0, 0, 0, 0})},
    {"1 bit with the full table",
     BmpBuilder().Size(1, 1).Bits(1).Palette({kRed, kBlue}).Pixels({0x80, 0, 0, 0})},
    {"masks after the header",
     BmpBuilder().Size(1, 1).Bits(32).Compression(3).Masks({0xFF0000, 0xFF00, 0xFF}).Pixels({1, 2, 3, 4})},
    {"masks inside a V5 header", BmpBuilder()
                                     .Header(124)
                                     .Size(1, 1)
                                     .Bits(16)
                                     .Compression(3)
                                     .Masks({0xF800, 0x7E0, 0x1F})
                                     .Pixels({1, 2, 0, 0})},
};

TEST(Bitmap, StoreImageIsExactlyWhatItsHeadersDelimit) {
  // Stands for the entry behind the image. A reader that took even one of these bytes would fail
  // the position check below.
  const Bytes next = {0xB6, 0xFD, 0xB2, 0x04, 'B', 'M'};
  for (const DelimitCase& c : kDelimitCases) {
    SCOPED_TRACE(c.name);
    const Bytes image = c.bmp.Build();
    Bytes stream = image;
    stream.insert(stream.end(), next.begin(), next.end());
    TMemoryStream in(stream);
    TBitmap bitmap;
    bitmap.LoadFromStream(in);
    // For the plain case this is 14 + 40 + 4 = 58.
    EXPECT_EQ(in.Position(), image.size());
    // Misleading header fields are kept as they were read, not corrected, so saving reproduces the
    // source bytes.
    EXPECT_EQ(bitmap.Image(), image);
    EXPECT_EQ(Saved(bitmap), image);
  }
}

// Each load must stop exactly where the next image begins. The first image takes 54 + 2 * 4 = 62
// bytes and the second 54 + 12 = 66, so one byte too many or too few in the first load would spoil
// the header of the second.
TEST(Bitmap, ImagesFollowEachOtherInOneStream) {
  TMemoryStream stream;
  const TBitmap first = TBitmap::FromColors(1, 2, {clRed, clWhite});
  const TBitmap second = TBitmap::FromColors(3, 1, {clBlack, clSilver, clGray});
  first.SaveToStream(stream);
  second.SaveToStream(stream);
  stream.Seek(0);
  TBitmap a, b;
  a.LoadFromStream(stream);
  b.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(a.Pixels(), first.Pixels());
  EXPECT_EQ(b.Pixels(), second.Pixels());
}

// Read stands for EReadError, when the stream ends before the bytes the headers call for; Invalid
// stands for EInvalidGraphic, when the content itself is refused.
enum class Refusal { Read, Invalid };

struct HostileCase {
  const char* name;
  // Called inside the test loop, so the image is built under the trace that names its case.
  std::function<Bytes()> bytes;
  Refusal refusal;
};

// 58 bytes: a 14-byte file header, a 40-byte info header and one padded row. The hostile cases
// patch it at fixed offsets: 2 file size, 10 pixel offset, 14 header size, 34 image size.
Bytes Plain24() { return BmpBuilder().Size(1, 1).Pixels({1, 2, 3, 0}).Build(); }

// The size must be below the current length, as resize would otherwise append zeros. Cutting
// Plain24 to 57 removes just the padding byte of its row, and that already counts as truncated.
Bytes Truncated(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Overwrites four bytes, low byte first, so offset + 4 must not exceed the length. The value 1000
// is written as E8 03 00 00. The vector is a copy, and the caller's stays as it was.
Bytes WithField(Bytes bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// With either value in its colour-space field a V5 image depends on data beyond its pixels, so the
// store loader refuses it.
constexpr uint32_t kEmbedded = 0x4D424544, kLinked = 0x4C494E4B;

// A V5 image whose colour-space field names a profile (the profile bytes themselves do not matter).
Bytes WithProfile(uint32_t colorSpace) {
  // The colour-space field lies 56 bytes into the header, after the 40 common bytes and four masks
  // of 4 bytes each; the 14 bytes before that are the file header.
  return WithField(BmpBuilder().Header(124).Size(1, 1).Pixels({1, 2, 3, 0}).Build(), 14 + 56, colorSpace);
}

// Only 16 pixel bytes follow, whatever size is claimed. At 65535 x 65535 a row is 196608 bytes and
// the picture about 12.9 GB, so a loader must find the bytes missing.
Bytes Headers24(int32_t width, int32_t height) {
  return BmpBuilder().Size(width, height).Pixels(Bytes(16)).Build();
}

// Cases marked Read have acceptable headers but too few bytes; the others must be refused for what
// they say. For the masks, 0xFF00 and 0x0FF0 share the bits 0x0F00, 0xF0F0 has a hole in the
// middle, and 0x1F800 needs bit 16, which a 16-bit pixel lacks. An image-size field of 3 is less
// than the 4 bytes of the padded row. The core header and run-length images are refused here
// although the folder loader decodes them.
const HostileCase kStoreHostileCases[] = {
    {"ends inside the file header",
     [] {
       return Bytes{'B', 'M', 0, 0};
     },
     Refusal::Read},
    {"ends inside the info header", [] { return Truncated(Plain24(), 30); }, Refusal::Read},
    {"ends inside the pixels", [] { return Truncated(Plain24(), 57); }, Refusal::Read},
    {"65535 x 65535 with a few bytes", [] { return Headers24(65535, 65535); }, Refusal::Read},
    {"image-size field of gigabytes", [] { return WithField(Plain24(), 34, 0xFFFFFFF0); }, Refusal::Read},
    {"not BM",
     [] {
       Bytes b = Plain24();
       b[1] = 'A';
       return b;
     },
     Refusal::Invalid},
    {"unknown header size", [] { return WithField(Plain24(), 14, 66); }, Refusal::Invalid},
    {"OS/2 core header",
     [] {
       return BmpBuilder().Header(12).Size(1, 1).Pixels({1, 2, 3, 0}).Build();
     },
     Refusal::Invalid},
    {"run-length compressed",
     [] {
       return BmpBuilder().Bits(8).Compression(1).Palette({kRed}).Pixels({1, 0, 0, 1}).Build();
     },
     Refusal::Invalid},
    {"two planes",
     [] {
       return BmpBuilder().Planes(2).Pixels({1, 2, 3, 0}).Build();
     },
     Refusal::Invalid},
    {"negative width", [] { return Headers24(-1, 1); }, Refusal::Invalid},
    {"height of 0", [] { return Headers24(1, 0); }, Refusal::Invalid},
    {"height INT_MIN", [] { return Headers24(1, INT_MIN); }, Refusal::Invalid},
    {"width beyond any picture", [] { return Headers24(INT_MAX, 1); }, Refusal::Invalid},
    {"2 bits per pixel", [] { return BmpBuilder().Bits(2).Pixels(Bytes(4)).Build(); }, Refusal::Invalid},
    {"30000 bits per pixel", [] { return BmpBuilder().Bits(30000).Pixels(Bytes(4)).Build(); },
     Refusal::Invalid},
    {"257 used colours", [] { return BmpBuilder().Bits(8).ColorsUsed(257).Pixels(Bytes(1100)).Build(); },
     Refusal::Invalid},
    {"image-size field smaller than the rows", [] { return WithField(Plain24(), 34, 3); }, Refusal::Invalid},
    {"absurd resolution", [] { return BmpBuilder().Resolution(30000000).Pixels(Bytes(4)).Build(); },
     Refusal::Invalid},
    {"zero mask",
     [] {
       return BmpBuilder().Bits(16).Compression(3).Masks({0xFF00, 0xFF, 0}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"overlapping masks",
     [] {
       return BmpBuilder().Bits(16).Compression(3).Masks({0xFF00, 0x0FF0, 0xF}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"mask of two runs",
     [] {
       return BmpBuilder().Bits(32).Compression(3).Masks({0xF0F0, 0xF0000, 0xF}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"16-bit mask wider than a pixel",
     [] {
       return BmpBuilder().Bits(16).Compression(3).Masks({0x1F800, 0x7E0, 0x1F}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"bit fields on 24 bits",
     [] {
       return BmpBuilder().Compression(3).Masks({0xFF0000, 0xFF00, 0xFF}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"V5 header referring to a profile after the pixels", [] { return WithProfile(kEmbedded); },
     Refusal::Invalid},
    {"V5 header referring to a linked profile", [] { return WithProfile(kLinked); }, Refusal::Invalid},
};

TEST(Bitmap, StoreRefusesHostileImagesAndKeepsItsPicture) {
  for (const HostileCase& c : kStoreHostileCases) {
    SCOPED_TRACE(c.name);
    // The bitmap already holds a picture, so a load that changed it before finding the fault would
    // be noticed.
    TBitmap bitmap = TBitmap::FromColors(1, 1, {clRed});
    const Bytes before = bitmap.Image();
    TMemoryStream stream(c.bytes());
    if (c.refusal == Refusal::Read) {
      EXPECT_THROW(bitmap.LoadFromStream(stream), EReadError);
    } else {
      EXPECT_THROW(bitmap.LoadFromStream(stream), EInvalidGraphic);
    }
    // The stored bytes and the decoded pixel are checked separately, since a failed load must
    // leave both as they were.
    EXPECT_EQ(bitmap.Image(), before);
    EXPECT_EQ(bitmap.Pixel(0, 0), clRed);
  }
}

// The data is the run-length stream itself, made of count and index pairs, with a count of 0
// opening an escape. The default palette has two colours, so the stream 2, 7, 0, 1 asks for index
// 7, which is beyond it.
Bytes Rle8(int32_t width, int32_t height, Bytes data, std::vector<uint32_t> palette = {kRed, kGreen}) {
  return BmpBuilder().Size(width, height).Bits(8).Compression(1).Palette(palette).Pixels(data).Build();
}

// A pixel offset of 20 falls within the 54 header bytes, and 200 used colours need 800 bytes where
// 4 lie before the pixels. In the run-length cases 0, 2, 0, 5 moves five rows up in a picture of
// two, 0, 5 announces five indices with two bytes left, and a run after the end of line in a
// one-row picture has no row to go to. 4097 x 4096 is 16781312 pixels, refused for its size before
// missing data could matter.
const HostileCase kFileHostileCases[] = {
    {"file-size field beyond the file", [] { return WithField(Plain24(), 2, 1000); }, Refusal::Invalid},
    {"pixel offset beyond the file", [] { return WithField(Plain24(), 10, 1000); }, Refusal::Invalid},
    {"pixel offset inside the header", [] { return WithField(Plain24(), 10, 20); }, Refusal::Invalid},
    {"truncated pixels", [] { return Truncated(Plain24(), 57); }, Refusal::Invalid},
    {"truncated header", [] { return Truncated(Plain24(), 40); }, Refusal::Invalid},
    {"image-size field of gigabytes", [] { return WithField(Plain24(), 34, 0xFFFFFFF0); }, Refusal::Invalid},
    {"3000000 x 2000000", [] { return Headers24(3000000, 2000000); }, Refusal::Invalid},
    {"unknown header size", [] { return WithField(Plain24(), 14, 66); }, Refusal::Invalid},
    {"used colours beyond the data before the pixels",
     [] { return WithField(BmpBuilder().Bits(8).Palette({kRed}).Pixels(Bytes(4)).Build(), 46, 200); },
     Refusal::Invalid},
    {"colour index beyond the palette",
     [] {
       return BmpBuilder().Bits(8).ColorsUsed(2).Palette({kRed, kBlue}).Pixels({5, 0, 0, 0}).Build();
     },
     Refusal::Invalid},
    {"OS/2 2.x Huffman coding",
     [] {
       return BmpBuilder().Header(64).Bits(1).Compression(3).Palette({kRed, kBlue}).Pixels(Bytes(4)).Build();
     },
     Refusal::Invalid},
    {"RLE8 rows above the top",
     [] {
       return Rle8(1, 1, {1, 0, 0, 0, 1, 0, 0, 1});
     },
     Refusal::Invalid},
    {"RLE8 delta out of the picture",
     [] {
       return Rle8(2, 2, {0, 2, 0, 5, 1, 0});
     },
     Refusal::Invalid},
    {"RLE8 absolute run cut off",
     [] {
       return Rle8(8, 1, {0, 5, 0, 0});
     },
     Refusal::Invalid},
    {"RLE8 index beyond the palette",
     [] {
       return Rle8(2, 1, {2, 7, 0, 1});
     },
     Refusal::Invalid},
    {"RLE8 top-down",
     [] {
       return Rle8(2, -1, {2, 0, 0, 1});
     },
     Refusal::Invalid},
    {"RLE8 of more pixels than allowed",
     [] {
       return Rle8(4097, 4096, {0, 1});
     },
     Refusal::Invalid},
    {"RLE8 on 4 bits",
     [] {
       return BmpBuilder().Bits(4).Compression(1).Palette({kRed}).Pixels({1, 0, 0, 1}).Build();
     },
     Refusal::Invalid},
};

// The whole buffer is at hand, so a truncated file is EInvalidGraphic here, not the EReadError of
// the stream loader. Each row says Invalid, and the loop expects that without asking c.refusal.
TEST(Bitmap, FolderFileRefusesHostileImages) {
  for (const HostileCase& c : kFileHostileCases) {
    SCOPED_TRACE(c.name);
    // Held in a variable because the loader gets a bare pointer and length, which must stay valid
    // during the call.
    const Bytes bytes = c.bytes();
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFileImage(bytes.data(), bytes.size()), EInvalidGraphic);
    EXPECT_TRUE(bitmap.Empty());
  }
}

// The store loader refuses this same image, so the folder loader has to drop the reference by
// re-encoding, which turns 24 bits into 32. The pixel bytes 1, 2, 3 are blue, green, red, hence
// RGBColor(3, 2, 1).
TEST(Bitmap, FolderFileReferringToAProfileIsReencoded) {
  const TBitmap bitmap = FromFileImage(WithProfile(kEmbedded));
  EXPECT_EQ(bitmap.BitCount(), 32);
  EXPECT_EQ(bitmap.Pixel(0, 0), RGBColor(3, 2, 1));
  EXPECT_EQ(FromStream(Saved(bitmap)).Pixels(), bitmap.Pixels());
}

// The image is 14 + 40 + 8 + 4 = 66 bytes and the file 67; the bitmap must keep the first 66
// unchanged, still at 8 bits.
TEST(Bitmap, FolderFileInStoreFormKeepsItsBytesUpToItsEnd) {
  const Bytes image =
      BmpBuilder().Size(2, 1).Bits(8).ColorsUsed(2).Palette({kRed, kBlue}).Pixels({1, 0, 0, 0}).Build();
  Bytes file = image;
  file.push_back(0x55);  // trailing bytes after the image are not part of it
  const TBitmap bitmap = FromFileImage(file);
  EXPECT_EQ(bitmap.Image(), image);
  EXPECT_EQ(bitmap.BitCount(), 8);
}

// Index 200 with a palette of one colour is tolerated in a store image and shown black, whereas a
// folder file with such an index is refused.
TEST(Bitmap, StoreColourIndexBeyondPaletteReadsBlack) {
  const TBitmap bitmap = FromStream(
      BmpBuilder().Size(2, 1).Bits(8).ColorsUsed(1).Palette({kWhite}).Pixels({0, 200, 0, 0}).Build());
  EXPECT_EQ(bitmap.Pixels(), (Rgb{kWhite, kBlack}));
  EXPECT_EQ(bitmap.Pixel(1, 0), clBlack);
}

// For a 2 x 1 picture x may be 0 or 1 and y only 0, so the probes lie one step outside each edge.
// An empty bitmap has no valid position at all.
TEST(Bitmap, PixelOutsideThePictureIsNoColour) {
  const TBitmap bitmap = TBitmap::FromColors(2, 1, {clRed, clWhite});
  for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 1}, {0, -1}}) EXPECT_EQ(bitmap.Pixel(x, y), clNone);
  EXPECT_EQ(TBitmap().Pixel(0, 0), clNone);
}

TEST(Bitmap, FromColorsBuildsA24BitStoreImage) {
  const std::vector<TColor> colors = {clRed, RGBColor(1, 2, 3), clBtnFace, clWhite, clBlack, clFuchsia};
  const TBitmap bitmap = TBitmap::FromColors(3, 2, colors);
  EXPECT_EQ(bitmap.BitCount(), 24);
  const Bytes saved = Saved(bitmap);
  // Three 24-bit pixels are 9 bytes, padded to 12, and there are two rows: 54 + 24 = 78.
  EXPECT_EQ(saved.size(), 54u + 2 * 12);
  const TBitmap loaded = FromStream(saved);
  // Colours are given row by row from the top, so index 4 is x 1, y 1. ColorToRGB is applied
  // because clBtnFace is a system colour, while the image holds plain RGB.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(loaded.Pixel(i % 3, i / 3), ColorToRGB(colors[i])) << i;
  EXPECT_EQ(loaded.Pixels(), bitmap.Pixels());
  EXPECT_EQ(loaded.Pixels()[1], 0x010203u);
  // The number of colours must equal width times height: six do not fit 2 x 2, while none for 0 x
  // 0 gives an empty bitmap.
  EXPECT_THROW(TBitmap::FromColors(2, 2, colors), EInvalidGraphic);
  EXPECT_TRUE(TBitmap::FromColors(0, 0, {}).Empty());
}

TEST(Bitmap, FilesRoundTripAndMissingFileIsOpenError) {
  // The Cyrillic file name also takes the save and load through a path that is not plain ASCII.
  const std::string path = JoinPath(ScratchDir("bitmap"), "Скин.bmp");
  const TBitmap bitmap = TBitmap::FromColors(2, 2, {clRed, clWhite, clBlack, clGray});
  bitmap.SaveToFile(path);
  TBitmap loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Image(), bitmap.Image());
  EXPECT_THROW(loaded.LoadFromFile(path + ".missing"), EFOpenError);
  // A file that cannot be opened must leave the picture loaded before it in place.
  EXPECT_EQ(loaded.Image(), bitmap.Image());
}

TEST(Bitmap, ClearedPictureWritesNothing) {
  TBitmap bitmap = TBitmap::FromColors(1, 1, {clRed});
  bitmap.Clear();
  EXPECT_TRUE(bitmap.Empty());
  // An empty picture is saved as no bytes at all, not as headers with a size of 0.
  EXPECT_TRUE(Saved(bitmap).empty());
  EXPECT_TRUE(bitmap.Pixels().empty());
}

}  // namespace
