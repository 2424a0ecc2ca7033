// Zip archive reader: archives written here by a small writer, then read, bent and broken.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/SafeFileName.h"
#include "framework/base/ZipArchive.h"
#include "framework/base/ZipNames.h"
#include "framework/testsupport/TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct TestEntry {
  std::string name;
  std::string data;
  uint16_t method = 8;  // 8 deflates through zlib; any other code stores the data under that code
  uint16_t flags = 0;
  uint16_t versionMadeBy = 20;  // MS-DOS
  uint32_t externalAttributes = 0;
  uint16_t dosDate = 0x21;  // 1980-01-01
  uint16_t dosTime = 0;
  bool descriptor = false;  // CRC and sizes after the data, zero in the local header
  bool descriptorSignature = true;
  bool zip64 = false;  // sizes and offset in zip64 extra fields
};

struct TestLayout {
  std::string prefix = "";  // bytes before the archive, which records its offsets without them
  std::string comment = "";
  std::string trailer = "";  // junk after the end record
  bool zip64End = false;
};

// An archive and where its records are, for tests that bend single fields.
struct TestZip {
  Bytes bytes;
  std::vector<size_t> local;
  std::vector<size_t> central;
  size_t end = 0;
};

void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Put64(Bytes& out, uint64_t v) {
  Put32(out, static_cast<uint32_t>(v));
  Put32(out, static_cast<uint32_t>(v >> 32));
}
void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
void Patch16(Bytes& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<uint8_t>(v);
  bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Patch32(Bytes& bytes, size_t at, uint32_t v) {
  Patch16(bytes, at, v & 0xFFFF);
  Patch16(bytes, at + 2, v >> 16);
}

std::string RawDeflate(const std::string& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

uint32_t Crc(const std::string& data) {
  return crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
}

TestZip WriteZip(const std::vector<TestEntry>& entries, const TestLayout& layout = {}) {
  TestZip zip;
  Bytes out;
  std::vector<std::string> packed;
  for (const TestEntry& e : entries) {
    const std::string data = e.method == 8 ? RawDeflate(e.data) : e.data;
    packed.push_back(data);
    const uint16_t flags = e.flags | (e.descriptor ? 0x0008 : 0);
    zip.local.push_back(out.size());
    Put32(out, 0x04034b50);
    Put16(out, e.zip64 ? 45 : 20);
    Put16(out, flags);
    Put16(out, e.method);
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    Put32(out, e.descriptor ? 0 : Crc(e.data));
    Put32(out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
    Put32(out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(e.data.size()));
    Put16(out, static_cast<uint16_t>(e.name.size()));
    Put16(out, e.zip64 ? 20 : 0);
    PutText(out, e.name);
    if (e.zip64) {
      Put16(out, 1);
      Put16(out, 16);
      Put64(out, e.data.size());
      Put64(out, data.size());
    }
    PutText(out, data);
    if (e.descriptor) {
      if (e.descriptorSignature) Put32(out, 0x08074b50);
      Put32(out, Crc(e.data));
      Put32(out, static_cast<uint32_t>(data.size()));
      Put32(out, static_cast<uint32_t>(e.data.size()));
    }
  }
  const size_t directoryOffset = out.size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const TestEntry& e = entries[i];
    zip.central.push_back(out.size());
    Put32(out, 0x02014b50);
    Put16(out, e.versionMadeBy);
    Put16(out, e.zip64 ? 45 : 20);
    Put16(out, e.flags | (e.descriptor ? 0x0008 : 0));
    Put16(out, e.method);
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    Put32(out, Crc(e.data));
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(packed[i].size()));
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(e.data.size()));
    Put16(out, static_cast<uint16_t>(e.name.size()));
    Put16(out, e.zip64 ? 28 : 0);
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, e.externalAttributes);
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(zip.local[i]));
    PutText(out, e.name);
    if (e.zip64) {
      Put16(out, 1);
      Put16(out, 24);
      Put64(out, e.data.size());
      Put64(out, packed[i].size());
      Put64(out, zip.local[i]);
    }
  }
  const size_t directorySize = out.size() - directoryOffset;
  if (layout.zip64End) {
    const size_t record = out.size();
    Put32(out, 0x06064b50);
    Put64(out, 44);
    Put16(out, 45);
    Put16(out, 45);
    Put32(out, 0);
    Put32(out, 0);
    Put64(out, entries.size());
    Put64(out, entries.size());
    Put64(out, directorySize);
    Put64(out, directoryOffset);
    Put32(out, 0x07064b50);
    Put32(out, 0);
    Put64(out, record);
    Put32(out, 1);
  }
  zip.end = out.size();
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, layout.zip64End ? 0xFFFF : static_cast<uint16_t>(entries.size()));
  Put16(out, layout.zip64End ? 0xFFFF : static_cast<uint16_t>(entries.size()));
  Put32(out, layout.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(directorySize));
  Put32(out, layout.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(directoryOffset));
  Put16(out, static_cast<uint16_t>(layout.comment.size()));
  PutText(out, layout.comment);
  PutText(out, layout.trailer);

  zip.bytes.assign(layout.prefix.begin(), layout.prefix.end());
  zip.bytes.insert(zip.bytes.end(), out.begin(), out.end());
  for (size_t& at : zip.local) at += layout.prefix.size();
  for (size_t& at : zip.central) at += layout.prefix.size();
  zip.end += layout.prefix.size();
  return zip;
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Central header fields bent by the tests.
constexpr size_t kCentralCrc = 16;
constexpr size_t kCentralCompressedSize = 20;
constexpr size_t kCentralSize = 24;
constexpr size_t kCentralLocalOffset = 42;

const std::vector<TestEntry> kTwoEntries = {
    {.name = "Skin.ini", .data = "[Skin]\r\nMaskColor=clFuchsia\r\n", .method = 0},
    {.name = "pictures/Main.bmp", .data = Repeated("BM pixels ", 30000)},
};

}  // namespace

TEST(ZipArchive, ReadsStoredAndDeflatedEntries) {
  auto entries = kTwoEntries;
  entries.push_back({.name = "pictures/", .data = "", .method = 0, .externalAttributes = kZipDirectory});
  TZipArchive archive = TZipArchive::FromBytes(WriteZip(entries).bytes);

  ASSERT_EQ(archive.Entries().size(), 3u);
  const TZipEntry& ini = archive.Entries()[0];
  EXPECT_EQ(ini.Name(), "Skin.ini");
  EXPECT_EQ(ini.Method(), 0);
  EXPECT_EQ(AsText(archive.Read(ini)), entries[0].data);

  const TZipEntry& bitmap = archive.Entries()[1];
  EXPECT_EQ(bitmap.Name(), "pictures/Main.bmp");
  EXPECT_EQ(bitmap.BareName(), "Main.bmp");
  EXPECT_EQ(bitmap.SafeFileName(), "Main.bmp");
  EXPECT_FALSE(bitmap.IsFolder());
  EXPECT_EQ(bitmap.Method(), 8);
  EXPECT_EQ(bitmap.Size(), entries[1].data.size());
  EXPECT_LT(bitmap.CompressedSize(), bitmap.Size());
  EXPECT_EQ(AsText(archive.Read(bitmap)), entries[1].data);

  const TZipEntry& folder = archive.Entries()[2];
  EXPECT_TRUE(folder.IsFolder());
  EXPECT_EQ(folder.BareName(), "pictures");
  EXPECT_FALSE(folder.SafeFileName());
}

TEST(ZipArchive, OpensFilesByPath) {
  const std::string folder = ScratchDir("zip-open");
  const std::string path = JoinPath(folder, "Скин.zip");
  WriteFileBytes(path, WriteZip(kTwoEntries).bytes);
  TZipArchive archive = TZipArchive::OpenFile(path);
  ASSERT_EQ(archive.Entries().size(), 2u);
  EXPECT_EQ(AsText(archive.Read(archive.Entries()[1])), kTwoEntries[1].data);

  const std::string missing = JoinPath(folder, "Mono.zip");
  try {
    TZipArchive::OpenFile(missing);
    FAIL() << "a missing archive opened";
  } catch (const EFOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
  }
}

TEST(ZipArchive, ReadsOddButValidLayouts) {
  struct Case {
    const char* what;
    std::vector<TestEntry> entries;
    TestLayout layout;
  };
  auto described = [](bool signature) {
    auto entries = kTwoEntries;
    for (auto& e : entries) {
      e.descriptor = true;
      e.descriptorSignature = signature;
    }
    return entries;
  };
  auto zip64 = kTwoEntries;
  for (auto& e : zip64) e.zip64 = true;
  const Case cases[] = {
      {"prefix before the archive", kTwoEntries, {.prefix = Repeated("MZ self-extractor ", 100)}},
      {"trailing junk", kTwoEntries, {.trailer = "junk after the end"}},
      {"archive comment", kTwoEntries, {.comment = "Winamp skin, made by hand"}},
      {"data descriptors with signature", described(true), {}},
      {"data descriptors without signature", described(false), {}},
      {"zip64 extra fields", zip64, {}},
      {"zip64 end records", kTwoEntries, {.zip64End = true}},
      {"zip64 end records after a prefix", zip64, {.prefix = "prefix", .zip64End = true}},
      {"no entries", {}, {.comment = "empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TZipArchive archive = TZipArchive::FromBytes(WriteZip(c.entries, c.layout).bytes);
    ASSERT_EQ(archive.Entries().size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(archive.Entries()[i].Name(), c.entries[i].name);
      EXPECT_EQ(AsText(archive.Read(archive.Entries()[i])), c.entries[i].data);
    }
  }
}

TEST(ZipArchive, TimeStampsAndAttributes) {
  constexpr uint16_t kUnix = 3 << 8;
  constexpr uint16_t kNtfs = 10 << 8;
  const std::vector<TestEntry> entries = {
      // 2010-09-05 02:12:34, read-only and archive in the MS-DOS byte
      {.name = "dos.bmp",
       .data = "a",
       .dosDate = (30 << 9) | (9 << 5) | 5,
       .dosTime = (2 << 11) | (12 << 5) | 17},
      {.name = "ntfs.bmp", .data = "b", .versionMadeBy = kNtfs, .externalAttributes = 0x23},
      {.name = "unix-readonly.bmp",
       .data = "c",
       .versionMadeBy = kUnix,
       .externalAttributes = 0100444u << 16},
      {.name = "unix-writable.bmp",
       .data = "d",
       .versionMadeBy = kUnix,
       .externalAttributes = 0100644u << 16},
      {.name = "unixdir", .data = "", .versionMadeBy = kUnix, .externalAttributes = 040755u << 16},
      {.name = "link.bmp", .data = "../target", .versionMadeBy = kUnix, .externalAttributes = 0120777u << 16},
  };
  TZipArchive archive = TZipArchive::FromBytes(WriteZip(entries).bytes);
  const auto& e = archive.Entries();
  ASSERT_EQ(e.size(), entries.size());

  const TZipTime time = e[0].Time();
  EXPECT_EQ(time.year, 2010);
  EXPECT_EQ(time.month, 9);
  EXPECT_EQ(time.day, 5);
  EXPECT_EQ(time.hour, 2);
  EXPECT_EQ(time.minute, 12);
  EXPECT_EQ(time.second, 34);

  EXPECT_EQ(e[0].Attributes(), 0u);
  EXPECT_EQ(e[1].Attributes(), uint32_t{kZipReadOnly | kZipHidden | kZipArchive});
  EXPECT_EQ(e[2].Attributes(), uint32_t{kZipReadOnly});
  EXPECT_EQ(e[3].Attributes(), 0u);
  EXPECT_EQ(e[4].Attributes(), uint32_t{kZipDirectory});
  EXPECT_TRUE(e[4].IsFolder());
  EXPECT_FALSE(e[3].IsSymlink());

  // A link is never handed out as a file name, though its name is harmless.
  EXPECT_TRUE(e[5].IsSymlink());
  EXPECT_FALSE(e[5].IsUnsafe());
  EXPECT_FALSE(e[5].SafeFileName());
}

TEST(ZipArchive, KeepsNamesAsRawBytesWithTheirEncodingFlag) {
  const std::string cyrillicUtf8 = "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp";
  const std::string cyrillicAnsi = "\xD1\xEA\xE8\xED.bmp";  // the same name in Windows-1251
  TZipArchive archive = TZipArchive::FromBytes(
      WriteZip({{.name = cyrillicUtf8, .data = "x", .flags = 0x0800}, {.name = cyrillicAnsi, .data = "y"}})
          .bytes);
  EXPECT_TRUE(archive.Entries()[0].IsUtf8());
  EXPECT_EQ(archive.Entries()[0].Name(), cyrillicUtf8);
  EXPECT_FALSE(archive.Entries()[1].IsUtf8());
  EXPECT_EQ(archive.Entries()[1].SafeFileName(), cyrillicAnsi);
}

TEST(ZipArchive, UnsafeEntryNamesAreNeverHandedOut) {
  TZipArchive archive = TZipArchive::FromBytes(WriteZip({{.name = "skin/CON.bmp", .data = "a"},
                                                         {.name = "a/../..", .data = "b"},
                                                         {.name = "..\\..\\Main.bmp", .data = "c"}})
                                                   .bytes);
  const auto& e = archive.Entries();
  EXPECT_TRUE(e[0].IsUnsafe());
  EXPECT_FALSE(e[0].SafeFileName());
  EXPECT_TRUE(e[1].IsUnsafe());
  EXPECT_FALSE(e[1].SafeFileName());
  // Only the bare name is ever used, so the climbing folders are dropped.
  EXPECT_FALSE(e[2].IsUnsafe());
  EXPECT_EQ(e[2].SafeFileName(), "Main.bmp");
}

TEST(ZipNames, BareNameAndSafety) {
  struct Case {
    const char* path;
    const char* bare;
    bool unsafe;
  };
  const Case cases[] = {
      {"Main.bmp", "Main.bmp", false},
      {"skins/blue/Main.bmp", "Main.bmp", false},
      {"skins\\blue\\Main.bmp", "Main.bmp", false},
      {"skins/blue/", "blue", false},
      {"C:\\Windows\\win.ini", "win.ini", false},
      {"", "", true},
      {"skins/", "skins", false},
      {"/", "", true},
      {".", ".", true},
      {"a/..", "..", true},
      {"..\\", "..", true},
      {"...", "...", true},
      {"c:evil.exe", "c:evil.exe", true},
      {"stream.txt:hidden", "stream.txt:hidden", true},
      {"tab\tname", "tab\tname", true},
      {"new\nline", "new\nline", true},
      {"name.", "name.", true},
      {"name ", "name ", true},
      {" name", " name", false},
      {"CON", "CON", true},
      {"con.txt", "con.txt", true},
      {"Nul.tar.gz", "Nul.tar.gz", true},
      {"aux .bmp", "aux .bmp", true},
      {"prn", "prn", true},
      {"COM1", "COM1", true},
      {"com9.ini", "com9.ini", true},
      {"LPT5.bmp", "LPT5.bmp", true},
      {"CONIN$", "CONIN$", true},
      {"conout$.txt", "conout$.txt", true},
      {"COM0", "COM0", false},
      {"LPT10", "LPT10", false},
      {"CONSOLE.bmp", "CONSOLE.bmp", false},
      {"icon.bmp", "icon.bmp", false},
      {"\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp", "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZipBareName(c.path), c.bare) << "path '" << c.path << "'";
    EXPECT_EQ(IsUnsafeFileName(c.bare), c.unsafe) << "bare name '" << c.bare << "'";
  }
}

TEST(ZipArchive, RefusesDamagedAndDangerousArchivesOnOpening) {
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* message;  // part of the error text
  };
  auto bent = [](std::vector<TestEntry> entries, std::function<void(TestZip&)> bend) {
    return [entries, bend] {
      TestZip zip = WriteZip(entries);
      bend(zip);
      return zip.bytes;
    };
  };
  auto sameName = kTwoEntries;
  sameName[1].name = sameName[0].name;
  // A complete-looking end record in the comment whose own comment runs past the file.
  const std::string hiddenEnd = "PK\x05\x06" + std::string(16, '\0') + std::string("\x05\x00", 2);
  const Case cases[] = {
      {"plain text", [] { return Bytes{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}; }, "not a zip archive"},
      {"nothing at all", [] { return Bytes{}; }, "not a zip archive"},
      {"text longer than an end record",
       [] {
         std::string text = Repeated("Lorem ipsum dolor sit amet. ", 50);
         return Bytes(text.begin(), text.end());
       },
       "not a zip archive"},
      {"cut in the middle", bent(kTwoEntries, [](TestZip& z) { z.bytes.resize(z.bytes.size() / 2); }),
       "not a zip archive"},
      {"end record cut short", bent(kTwoEntries, [](TestZip& z) { z.bytes.resize(z.bytes.size() - 3); }),
       "not a zip archive"},
      {"second end record hidden in the comment",
       [&] { return WriteZip(kTwoEntries, {.comment = hiddenEnd}).bytes; }, "comment runs past the end"},
      {"directory beyond the file",
       bent(kTwoEntries, [](TestZip& z) { Patch32(z.bytes, z.end + 16, 0x7FFFFFF0); }),
       "central directory lies outside the file"},
      {"more entries than the directory holds",
       bent(kTwoEntries,
            [](TestZip& z) {
              Patch16(z.bytes, z.end + 8, 900);
              Patch16(z.bytes, z.end + 10, 900);
            }),
       "entry count"},
      {"split over disks", bent(kTwoEntries, [](TestZip& z) { Patch16(z.bytes, z.end + 4, 1); }),
       "several disks"},
      {"local header missing", bent(kTwoEntries, [](TestZip& z) { z.bytes[z.local[1] + 2] = 'X'; }),
       "local header is missing"},
      {"local name differs", bent(kTwoEntries, [](TestZip& z) { z.bytes[z.local[1] + 30] = 'X'; }),
       "different name in its local header"},
      {"two entries on the same bytes",
       bent(sameName, [](TestZip& z) { Patch32(z.bytes, z.central[1] + kCentralLocalOffset, 0); }),
       "overlaps another entry"},
      {"data running into the next entry",
       bent(kTwoEntries,
            [](TestZip& z) {
              Patch32(z.bytes, z.central[0] + kCentralCompressedSize, static_cast<uint32_t>(z.local[1]));
            }),
       "overlaps another entry"},
      {"data running into the central directory",
       bent(kTwoEntries,
            [](TestZip& z) {
              Patch32(z.bytes, z.central[1] + kCentralCompressedSize,
                      static_cast<uint32_t>(z.central[0] - z.local[1]));
            }),
       "overlaps the central directory"},
      {"more than 256 MiB unpacked",
       bent(kTwoEntries, [](TestZip& z) { Patch32(z.bytes, z.central[1] + kCentralSize, 0x10000000); }),
       "more than 256 MiB"},
  };
  for (const Case& c : cases) {
    try {
      TZipArchive::FromBytes(c.make());
      ADD_FAILURE() << c.what << ": opened";
    } catch (const EZipError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(ZipArchive, RefusesBadEntriesOnReading) {
  struct Case {
    const char* what;
    TestEntry entry;
    std::function<void(TestZip&)> bend;
    const char* message;
  };
  // Large enough that inflating grows its output several times.
  const std::string text = Repeated("0123456789", 20000);
  const uint32_t textSize = static_cast<uint32_t>(text.size());
  auto patch32 = [](size_t field, uint32_t value) {
    return [=](TestZip& z) { Patch32(z.bytes, z.central[0] + field, value); };
  };
  const Case cases[] = {
      {"encrypted", {.name = "a.bmp", .data = text, .flags = 0x0001}, {}, "is encrypted"},
      {"unsupported method",
       {.name = "a.bmp", .data = text, .method = 12},
       {},
       "unsupported compression method (12)"},
      {"wrong CRC", {.name = "a.bmp", .data = text}, patch32(kCentralCrc, 0x12345678), "CRC-32 mismatch"},
      {"deflated, recorded size too small",
       {.name = "a.bmp", .data = text},
       patch32(kCentralSize, textSize - 1),
       "larger than its recorded size"},
      {"deflated, recorded size too large",
       {.name = "a.bmp", .data = text},
       patch32(kCentralSize, textSize + 1),
       "size mismatch"},
      {"stored, sizes disagree",
       {.name = "a.bmp", .data = text, .method = 0},
       patch32(kCentralSize, textSize - 1),
       "size mismatch"},
      {"data running past the end of the file",
       {.name = "a.bmp", .data = text},
       patch32(kCentralCompressedSize, 0x7FFFFFFF),
       "runs past the end of the archive"},
      {"damaged compressed data",
       {.name = "a.bmp", .data = text},
       [](TestZip& z) {
         for (size_t i = 40; i < 60; ++i) z.bytes[z.local[0] + i] = 0xFF;
       },
       "damaged"},
  };
  for (const Case& c : cases) {
    TestZip zip = WriteZip({{.name = "first.ini", .data = "kept", .method = 0}, c.entry});
    // The bends address the entry under test.
    zip.central.erase(zip.central.begin());
    zip.local.erase(zip.local.begin());
    if (c.bend) c.bend(zip);
    TZipArchive archive = TZipArchive::FromBytes(zip.bytes);
    EXPECT_EQ(AsText(archive.Read(archive.Entries()[0])), "kept") << c.what;
    try {
      archive.Read(archive.Entries()[1]);
      ADD_FAILURE() << c.what << ": read";
    } catch (const EZipError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}
