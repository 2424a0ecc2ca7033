// Streams: exact reads, little-endian integers, files by UTF-8 name.
#include <gtest/gtest.h>

#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"
#include "framework/testsupport/TestSupport.h"

// Checks memory streams for short reads and byte order, then writes files into scratch folders and
// looks at them through the reading, opening and existence calls.
TEST(Stream, ReadBufferRefusesShortReads) {
  TMemoryStream stream({1, 2, 3});
  uint8_t buffer[4];
  EXPECT_THROW(stream.ReadBuffer(buffer, 4), EReadError);
}

TEST(Stream, IntegersAreLittleEndian) {
  TMemoryStream stream;
  // In 32 bits -2 is 0xFFFFFFFE, so the byte FE comes first.
  stream.WriteInt32(-2);
  stream.WriteUInt32(0x04B2FDB6);
  EXPECT_EQ(stream.Bytes(), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xB6, 0xFD, 0xB2, 0x04}));
  // Writing leaves the position at the end, so it goes back to the start before the values are
  // read in the order they were written.
  stream.Seek(0);
  EXPECT_EQ(stream.ReadInt32(), -2);
  EXPECT_EQ(stream.ReadUInt32(), 0x04B2FDB6u);
}

TEST(Stream, FileWithCyrillicNameRoundTrips) {
  const std::string path = JoinPath(ScratchDir("stream"), "Скин.bin");
  WriteFileBytes(path, {7, 8, 9});
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), (std::vector<uint8_t>{7, 8, 9}));
  // Opening for reading throws for a missing file.
  EXPECT_THROW(TFileStream(path + ".missing", FileMode::OpenRead), EFOpenError);
}

// A folder is no file, and neither is a missing one.
TEST(Stream, FileExistsOnlyForFiles) {
  const std::string folder = ScratchDir("file-exists");
  EXPECT_FALSE(FileExists(folder));
  EXPECT_FALSE(FileExists(JoinPath(folder, "Нет.bin")));
  WriteFileBytes(JoinPath(folder, "Есть.bin"), {1});
  EXPECT_TRUE(FileExists(JoinPath(folder, "Есть.bin")));
}
