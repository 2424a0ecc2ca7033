// The store stream: round trips, the exact bytes of odd entries, and streams made to hurt the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "StoreTestData.h"
#include "framework/base/Exceptions.h"
#include "timer/skins/VsGraphics.h"

// The largest single request made through operator new since the last reset: a reader that
// trusts a size from its input before the bytes exist shows up here even when the allocation succeeds.
static size_t largestAllocation = 0;

// Replaces the allocator for the whole test program, so the buffers of vectors and strings are
// measured too. The size is noted before malloc is tried, which means that a request that fails is
// counted as well.
void* operator new(size_t size) {
  largestAllocation = std::max(largestAllocation, size);
  // malloc may return null for zero bytes, while operator new has to return a valid pointer, so a
  // request for nothing takes one byte.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// Kept out of line: inlined, the compiler would pair the free() with the callers' new expressions.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
// Compilers may call this form when they know the size. It has to release through free() just as
// the other one does, because the block came from malloc.
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace {

// The 54 header bytes of an uncompressed BMP (no colour table follows for 24 bits).
std::vector<uint8_t> BmpHeaders(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0,
                                uint32_t imageSize = 0) {
  // The first 14 bytes are the file header: the two letters, the file size, a reserved field and
  // the offset of the pixels. The other 40 are the info header. The file size is left at zero.
  TMemoryStream s;
  s.WriteBuffer("BM", 2);
  s.WriteUInt32(0);
  s.WriteUInt32(0);
  s.WriteUInt32(54);
  s.WriteUInt32(40);
  s.WriteInt32(width);
  s.WriteInt32(height);
  // The plane count, 1 with its low byte first. The length is passed because the text contains a
  // zero byte.
  s.WriteBuffer("\x01\x00", 2);
  // Copied from memory as it is stored, which matches the file's order on a little-endian machine.
  s.WriteBuffer(&bits, 2);
  s.WriteUInt32(compression);
  s.WriteUInt32(imageSize);
  // The resolution and colour count fields, 16 bytes that bring the total to 54.
  for (int i = 0; i < 4; ++i) s.WriteUInt32(0);
  return s.Bytes();
}

TEST(VsGraphicsStream, SaveThenLoadReproducesEveryEntry) {
  TVsGraphics store;
  store.Add(Entry("Skin.bmp", Picture(5, 3, 1)));
  // An empty name, an entry without a picture and a second Skin.bmp are in the store because the
  // stream must keep entries by position and not merge or drop any by name.
  store.Add(Entry("", Picture(2, 7, 2)));
  store.Add(Entry("Nothing.bmp"));
  store.Add(Entry("Skin.bmp", Picture(1, 1, 3)));
  store.Add(Entry("\xCA\xED\xEE\xEF\xEA\xE0.bmp", Picture(3, 3, 4)));  // a cp1251 name: bytes as they are
  const auto bytes = StreamBytes(store);

  TVsGraphics loaded;
  TMemoryStream stream(bytes);
  loaded.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), bytes.size());
  ASSERT_EQ(loaded.Count(), store.Count());
  for (int i = 0; i < store.Count(); ++i) {
    EXPECT_EQ(loaded.Items(i).Name, store.Items(i).Name) << i;
    EXPECT_EQ(loaded.Items(i).Bitmap.Empty(), store.Items(i).Bitmap.Empty()) << i;
    EXPECT_EQ(loaded.Items(i).Bitmap.Image(), store.Items(i).Bitmap.Image()) << i;
  }
  // Saving the loaded store again must give the same bytes, which covers whatever the field by
  // field checks leave out.
  EXPECT_EQ(StreamBytes(loaded), bytes);
}

TEST(VsGraphicsStream, EmptyNameAndEmptyPictureAreWrittenShort) {
  TVsGraphics store;
  store.Add(Entry("", Picture(1, 1, 1)));
  store.Add(Entry("M1.bmp"));
  const auto picture = store.Items(0).Bitmap.Image();
  // The first entry is a name length of 0, flag 0 and the picture. The second is length 6, the six
  // letters and flag 1, with nothing after it: the flag alone says that there is no picture.
  const auto expected = StoreBytes().Header(2).Int32(0).Byte(0).Bytes(picture).Named("M1.bmp").Byte(1).Get();
  EXPECT_EQ(StreamBytes(store), expected);
}

TEST(VsGraphicsStream, EmptyStoreIsEightBytes) {
  TVsGraphics store;
  EXPECT_EQ(StreamBytes(store), StoreBytes().Header(0).Get());
}

// Streams that SaveToStream never writes but a graphics file may hold.
TEST(VsGraphicsStream, UnusualButValidStreams) {
  const auto picture = Picture(2, 2, 1).Image();
  const struct {
    const char* row;
    std::vector<uint8_t> bytes;
    // Its length is also the expected entry count, so the rows with a negative count leave it
    // empty.
    std::vector<std::string> names;
    // Matches names by index; true where the flag announced no picture.
    std::vector<bool> empty;
  } cases[] = {
      {"negative count reads nothing", StoreBytes().Header(-5).Get(), {}, {}},
      {"most negative count", StoreBytes().Header(INT32_MIN).Get(), {}, {}},
      {"negative name length is an empty name", StoreBytes().Header(1).Int32(-7).Byte(1).Get(), {""}, {true}},
      {"any non-zero flag means no picture",
       StoreBytes().Header(2).Named("a").Byte(0xFF).Named("b").Byte(7).Get(),
       {"a", "b"},
       {true, true}},
      {"bytes after the last entry are left alone",
       StoreBytes().Header(1).Named("a").Byte(0).Bytes(picture).Text("trailing").Get(),
       {"a"},
       {false}},
  };
  for (const auto& c : cases) {
    TVsGraphics store;
    TMemoryStream stream(c.bytes);
    store.LoadFromStream(stream);
    ASSERT_EQ(store.Count(), static_cast<int>(c.names.size())) << c.row;
    for (int i = 0; i < store.Count(); ++i) {
      EXPECT_EQ(store.Items(i).Name, c.names[i]) << c.row;
      EXPECT_EQ(store.Items(i).Bitmap.Empty(), c.empty[i]) << c.row;
    }
  }
}

// Broken and hostile streams: the right error, the entries before the fault kept, and no huge
// allocation on the strength of a size read from the input.
TEST(VsGraphicsStream, BrokenStreamsRaiseTheReadErrorsAndKeepWhatWasRead) {
  const auto picture = Picture(2, 2, 1).Image();
  // One byte short, so headers and sizes are in order and only the end of the pixels is missing.
  const std::vector<uint8_t> cut(picture.begin(), picture.end() - 1);
  enum Error { ReadError, InvalidFormat, InvalidGraphic };
  const struct {
    const char* row;
    std::vector<uint8_t> bytes;
    Error error;
    // The number of whole entries before the fault. An entry counts only once its picture is
    // complete: in the row with the picture cut short, the second entry's name and flag are read,
    // yet only the first entry stays.
    int entriesKept;
  } cases[] = {
      {"empty stream", {}, ReadError, 0},
      {"half a magic", {0xB6, 0xFD}, ReadError, 0},
      {"wrong magic", StoreBytes().Int32(0x12345678).Int32(0).Get(), InvalidFormat, 0},
      {"magic bytes in the wrong order", {0x04, 0xB2, 0xFD, 0xB6, 0, 0, 0, 0}, InvalidFormat, 0},
      {"no count", StoreBytes().Int32(static_cast<int32_t>(TVsGraphics::Magic)).Get(), ReadError, 0},
      {"count larger than the entries", StoreBytes().Header(3).Named("a").Byte(1).Get(), ReadError, 1},
      {"huge count", StoreBytes().Header(INT32_MAX).Named("a").Byte(1).Named("b").Byte(1).Get(), ReadError,
       2},
      {"2 GB name length", StoreBytes().Header(1).Int32(INT32_MAX).Text("Skin.bmp").Get(), ReadError, 0},
      {"name longer than the rest", StoreBytes().Header(2).Named("a").Byte(1).Int32(9).Text("12345678").Get(),
       ReadError, 1},
      {"no flag", StoreBytes().Header(1).Named("a").Get(), ReadError, 0},
      {"picture cut short", StoreBytes().Header(2).Named("a").Byte(1).Named("b").Byte(0).Bytes(cut).Get(),
       ReadError, 1},
      {"65535 x 65535 picture with few bytes",
       StoreBytes().Header(1).Named("a").Byte(0).Bytes(BmpHeaders(65535, 65535, 24)).Text("tiny").Get(),
       ReadError, 0},
      {"picture claiming 4 GB of pixels",
       StoreBytes().Header(1).Named("a").Byte(0).Bytes(BmpHeaders(16, 16, 8, 0, 0xFFFFFFF0)).Get(), ReadError,
       0},
      {"not a BMP",
       StoreBytes().Header(1).Named("a").Byte(0).Text("XX").Bytes(std::vector<uint8_t>(60)).Get(),
       InvalidGraphic, 0},
      {"run-length encoded picture",
       StoreBytes()
           .Header(1)
           .Named("a")
           .Byte(0)
           .Bytes(BmpHeaders(4, 4, 8, 1, 16))
           .Bytes(std::vector<uint8_t>(1040))
           .Get(),
       InvalidGraphic, 0},
  };
  for (const auto& c : cases) {
    TVsGraphics store;
    // This entry must be gone in every row, even for an empty stream, so a failed load never
    // leaves old entries mixed with new ones.
    store.Add(Entry("old"));
    TMemoryStream stream(c.bytes);
    // Reset right before the load, so that building the table and the stream does not count.
    largestAllocation = 0;
    try {
      store.LoadFromStream(stream);
      ADD_FAILURE() << c.row << ": no error";
    } catch (const EReadError&) {
      EXPECT_EQ(c.error, ReadError) << c.row;
    } catch (const EInvalidFileFormat&) {
      EXPECT_EQ(c.error, InvalidFormat) << c.row;
    } catch (const EInvalidGraphic&) {
      EXPECT_EQ(c.error, InvalidGraphic) << c.row;
    } catch (const std::bad_alloc&) {
      // Caught by itself, so a reader that asks for the claimed size and is refused fails this row
      // and the remaining rows still run.
      ADD_FAILURE() << c.row << ": allocation failure";
    }
    EXPECT_EQ(store.Count(), c.entriesKept) << c.row;
    // The bound is far above the row data, which is about 1 KB at most, and far below the claimed
    // sizes. One row of the 65535 pixel wide picture takes 65535 * 3 = 196605 bytes, padded to
    // 196608, which already exceeds 65536.
    EXPECT_LT(largestAllocation, 64u * 1024)
        << c.row << ": allocated on the strength of a size from the input";
  }
}

}  // namespace
