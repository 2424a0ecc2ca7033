// Zip archive reader: archives written here by the small test writer, then read, bent and broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/SafeFileName.h"
#include "framework/base/Utf16.h"
#include "framework/base/ZipArchive.h"
#include "framework/base/ZipFiles.h"
#include "framework/base/ZipNames.h"
#include "framework/base/tests/ZipBuilder.h"
#include "framework/testsupport/TestSupport.h"

namespace {

using namespace zipbuilder;

// Builds archives in memory with the test writer, reads them back through the archive reader, and
// compares names, attributes and contents. The damaging tests start from a well-formed archive and
// patch chosen bytes at the offsets the writer reports, so that each case reaches one particular
// check. Some faults must be refused on opening, others only when the entry is read. Separate
// tests follow entry names from their raw bytes to the file names that may be written, including
// the conversion from a code page.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Joins copies of a piece into long, repetitive text, which deflate shrinks well.
std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Central header fields bent by the tests.
constexpr size_t kCentralCrc = 16;
// These are byte offsets from the start of an entry's central header, so a patch goes to
// zip.central[i] plus the offset.
constexpr size_t kCentralCompressedSize = 20;
// The size after unpacking, which the reader compares with what it really gets from the data.
constexpr size_t kCentralSize = 24;
// Holds the position of the entry's local header. Set to 0, it sends the entry to the start of the
// file.
constexpr size_t kCentralLocalOffset = 42;

// The first entry is stored, the second takes the writer's default method, which reads back as 8
// (deflate). Its 10 characters repeated 30000 times make 300000 bytes.
const std::vector<TestEntry> kTwoEntries = {
    {.name = "Skin.ini", .data = "[Skin]\r\nMaskColor=clFuchsia\r\n", .method = 0},
    {.name = "pictures/Main.bmp", .data = Repeated("BM pixels ", 30000)},
};

}  // namespace

TEST(ZipArchive, ReadsStoredAndDeflatedEntries) {
  auto entries = kTwoEntries;
  // A folder entry has a name ending in a slash, no data and the directory attribute.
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
  // A smaller compressed size shows that the entry was really deflated, so the read below has to
  // inflate it.
  EXPECT_LT(bitmap.CompressedSize(), bitmap.Size());
  EXPECT_EQ(AsText(archive.Read(bitmap)), entries[1].data);

  const TZipEntry& folder = archive.Entries()[2];
  EXPECT_TRUE(folder.IsFolder());
  // The slash at the end is dropped before the last part of the path is taken, otherwise the bare
  // name would be empty.
  EXPECT_EQ(folder.BareName(), "pictures");
  // The result is optional and stays empty for a folder, so code that writes files has to test it
  // first.
  EXPECT_FALSE(folder.SafeFileName());
}

TEST(ZipArchive, OpensFilesByPath) {
  const std::string folder = ScratchDir("zip-open");
  const std::string path = JoinPath(folder, "Скин.zip");
  WriteFileBytes(path, WriteZip(kTwoEntries).bytes);
  TZipArchive archive = TZipArchive::OpenFile(path);
  ASSERT_EQ(archive.Entries().size(), 2u);
  EXPECT_EQ(AsText(archive.Read(archive.Entries()[1])), kTwoEntries[1].data);

  // The name was never written to this folder, so opening it must fail, and the error must give
  // the full path.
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
  // A data descriptor follows an entry's data and carries its CRC and sizes. Its leading signature
  // is optional in the format, so both forms have to be read.
  auto described = [](bool signature) {
    auto entries = kTwoEntries;
    for (auto& e : entries) {
      e.descriptor = true;
      e.descriptorSignature = signature;
    }
    return entries;
  };
  auto zip64 = kTwoEntries;
  // This puts zip64 fields on the entries, while zip64End in the layouts adds the zip64 end
  // records. The cases try each alone and both together.
  for (auto& e : zip64) e.zip64 = true;
  // Each layout must give back the same names and contents as a plain archive. The last one has no
  // entries, which is valid and gives an empty list.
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
    // The loop below indexes both lists, so a wrong count has to end the test here.
    ASSERT_EQ(archive.Entries().size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(archive.Entries()[i].Name(), c.entries[i].name);
      EXPECT_EQ(AsText(archive.Read(archive.Entries()[i])), c.entries[i].data);
    }
  }
}

TEST(ZipArchive, TimeStampsAndAttributes) {
  // The high byte of this field names the system that made the entry, 3 for Unix and 10 for NTFS.
  // It decides how the external attributes are read.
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
  // The date holds years since 1980 and the time holds seconds in steps of two, so 30 gives 2010
  // and 17 gives 34.
  EXPECT_EQ(time.year, 2010);
  EXPECT_EQ(time.month, 9);
  EXPECT_EQ(time.day, 5);
  EXPECT_EQ(time.hour, 2);
  EXPECT_EQ(time.minute, 12);
  EXPECT_EQ(time.second, 34);

  EXPECT_EQ(e[0].Attributes(), 0u);
  // 0x23 is 0x01, 0x02 and 0x20 together: read-only, hidden and archive.
  EXPECT_EQ(e[1].Attributes(), uint32_t{kZipReadOnly | kZipHidden | kZipArchive});
  // Unix modes sit in the upper 16 bits. 0444 has no write permission and so becomes read-only,
  // while 0644 lets the owner write and gives no attribute.
  EXPECT_EQ(e[2].Attributes(), uint32_t{kZipReadOnly});
  EXPECT_EQ(e[3].Attributes(), 0u);
  // The name unixdir has no slash at the end, so the folder is recognised by its mode, 040755.
  EXPECT_EQ(e[4].Attributes(), uint32_t{kZipDirectory});
  EXPECT_TRUE(e[4].IsFolder());
  // A regular file's type, 0100000, is also part of a link's type, 0120000. Testing that one bit
  // would take this file for a link.
  EXPECT_FALSE(e[3].IsSymlink());

  // A link is never handed out as a file name, though its name is harmless.
  EXPECT_TRUE(e[5].IsSymlink());
  EXPECT_FALSE(e[5].IsUnsafe());
  EXPECT_FALSE(e[5].SafeFileName());
}

TEST(ZipArchive, KeepsNamesAsRawBytesWithTheirEncodingFlag) {
  const std::string cyrillicUtf8 = "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp";
  const std::string cyrillicAnsi = "\xD1\xEA\xE8\xED.bmp";  // the same name in Windows-1251
  // Flag 0x0800 marks a name as UTF-8. The second entry lacks it, so its bytes belong to some code
  // page and are returned without conversion.
  TZipArchive archive = TZipArchive::FromBytes(
      WriteZip({{.name = cyrillicUtf8, .data = "x", .flags = 0x0800}, {.name = cyrillicAnsi, .data = "y"}})
          .bytes);
  EXPECT_TRUE(archive.Entries()[0].IsUtf8());
  EXPECT_EQ(archive.Entries()[0].Name(), cyrillicUtf8);
  EXPECT_FALSE(archive.Entries()[1].IsUtf8());
  EXPECT_EQ(archive.Entries()[1].SafeFileName(), cyrillicAnsi);
}

TEST(ZipArchive, UnsafeEntryNamesAreNeverHandedOut) {
  // The bare names are CON.bmp, a device name despite its extension, then .. and Main.bmp.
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

namespace {

// A stand-in for the system's conversion from the archive's code page: windows-1251's letters, and a
// byte that a code page would make a backslash of, which no check of the bytes can see.
std::string FromAnsiStandIn(const std::string& ansi) {
  std::string utf8;
  for (const char c : ansi) {
    // A plain char may be signed, and then bytes from 0x80 up would be negative and miss both
    // comparisons. As unsigned, 0xD1 gives 0x410 + 0x11 = 0x421, the Cyrillic capital Es.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xA5)
      utf8 += '\\';
    else if (byte >= 0xC0)
      utf8 += WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x410 + byte - 0xC0)));
    else
      utf8 += c;
  }
  return utf8;
}

}  // namespace

// Names are checked as the system is given them: marked UTF-8, their bytes hold no dot, separator or
// colon, but overlong or otherwise ill-formed sequences would decode to them; not marked, the code
// page's conversion makes them. Each refuses the archive before anything is written.
TEST(ZipFiles, NamesAreCheckedAsTheSystemIsGivenThem) {
  // One name, whether it is marked as UTF-8, and the file name that should come out of it.
  struct Case {
    const char* what;
    std::string name;
    bool utf8;
    const char* written;  // nullptr: the archive is refused
  };
  // A lenient decoder would turn C0 AE into 0x2E, a dot, and C1 9C into 0x5C, a backslash. Some
  // literals are split because a hex escape takes in every hex digit after it: the e of "escaped"
  // would otherwise become part of \x9C.
  const Case cases[] = {
      {"overlong dots and backslashes climbing out",
       "\xC0\xAE\xC0\xAE\xC1\x9C\xC0\xAE\xC0\xAE\xC1\x9C"
       "escaped.txt",
       true, nullptr},
      {"an overlong \"..\"", "\xC0\xAE\xC0\xAE", true, nullptr},
      {"an overlong \"..\" of three bytes each", "\xE0\x80\xAE\xE0\x80\xAE", true, nullptr},
      {"an overlong backslash at the start",
       "\xC1\x9C"
       "escaped.txt",
       true, nullptr},
      {"an overlong colon after a drive letter",
       "C\xC0\xBA"
       "escaped.txt",
       true, nullptr},
      {"an overlong dot Windows would strip", "Main.bmp\xC0\xAE", true, nullptr},
      {"a device behind an overlong dot",
       "CON\xC0\xAE"
       "bmp",
       true, nullptr},
      {"an overlong nul that would end the path", "Main\xC0\x80.bmp", true, nullptr},
      {"a surrogate", "\xED\xA0\x80.bmp", true, nullptr},
      {"past U+10FFFF", "\xF4\x90\x80\x80.bmp", true, nullptr},
      {"a sequence cut short", "Main\xE2\x82.bmp", true, nullptr},
      {"windows-1251 read as UTF-8", "\xD1\xEA\xE8\xED.bmp", true, nullptr},
      {"a code page's backslash",
       "..\xA5..\xA5"
       "escaped.txt",
       false, nullptr},
      {"UTF-8", "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp", true, "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp"},
      {"windows-1251", "\xD1\xEA\xE8\xED.bmp", false, "\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xBD.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Skin.ini is harmless in every case, so a refusal can come only from the second entry.
    TZipArchive archive = TZipArchive::FromBytes(
        WriteZip(
            {{.name = "Skin.ini", .data = "x"},
             {.name = "skin/" + c.name, .data = "y", .flags = static_cast<uint16_t>(c.utf8 ? 0x0800 : 0)}})
            .bytes);
    const TZipEntry& entry = archive.Entries()[1];
    if (c.written) {
      // The folder skin/ is gone from the result, and the name is now UTF-8 whichever encoding the
      // archive used.
      EXPECT_EQ(ZipFileName(entry, FromAnsiStandIn), c.written);
      EXPECT_TRUE(RefusedZipEntries(archive, FromAnsiStandIn).empty());
      const std::vector<TZipFile> files = ZipFilesToWrite(archive, FromAnsiStandIn);
      ASSERT_EQ(files.size(), 2u);
      EXPECT_EQ(files[1].Name, c.written);
    } else {
      EXPECT_EQ(ZipFileName(entry, FromAnsiStandIn), std::nullopt);
      // The list holds pointers to the archive's own entries, so the comparison is by address and
      // the archive must outlive the list.
      EXPECT_EQ(RefusedZipEntries(archive, FromAnsiStandIn), std::vector<const TZipEntry*>{&entry});
      // One refused name stops the whole list, even though Skin.ini could be written.
      EXPECT_THROW(ZipFilesToWrite(archive, FromAnsiStandIn), EZipError);
    }
  }
}

TEST(ZipNames, BareNameAndSafety) {
  // A path, the bare name cut from it, and whether that bare name is unsafe.
  struct Case {
    const char* path;
    const char* bare;
    bool unsafe;
  };
  // Both kinds of slash separate folders, but a colon does not: C:\Windows\win.ini gives win.ini,
  // while c:evil.exe stays whole and is unsafe. Device names are matched without regard to case on
  // the part before the first dot, with blanks at its end ignored, so Nul.tar.gz and "aux .bmp"
  // are caught. COM0, LPT10 and CONSOLE.bmp only resemble devices and pass.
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
      {"bell\x07.bmp", "bell\x07.bmp", true},
      {"\x1F", "\x1F", true},
      {"*.bmp", "*.bmp", true},
      {"Up?.bmp", "Up?.bmp", true},
      {"say \"hi\".bmp", "say \"hi\".bmp", true},
      {"<Up.bmp", "<Up.bmp", true},
      {"Up>.bmp", "Up>.bmp", true},
      {"a|b.bmp", "a|b.bmp", true},
      {"skins/?/Up.bmp", "Up.bmp", false},
      {"x\x7F.bmp", "x\x7F.bmp", false},
      {"[Up] #1 {&%$@!'+,;=}.bmp", "[Up] #1 {&%$@!'+,;=}.bmp", false},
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
    // The check gets the bare name, not the path, which is why skins/?/Up.bmp passes.
    EXPECT_EQ(IsUnsafeFileName(c.bare), c.unsafe) << "bare name '" << c.bare << "'";
  }
}

TEST(ZipArchive, RefusesDamagedAndDangerousArchivesOnOpening) {
  // Archives are made by a function, so each one is built and damaged only when its case runs.
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* message;  // part of the error text
  };
  // Returns a maker that writes a well-formed archive and then damages it. The entries and the
  // damage are captured by copy because the maker runs after this call has ended.
  auto bent = [](std::vector<TestEntry> entries, std::function<void(TestZip&)> bend) {
    return [entries, bend] {
      TestZip zip = WriteZip(entries);
      bend(zip);
      return zip.bytes;
    };
  };
  // With equal names, the second entry still matches the local header it is redirected to, so the
  // case gets past the name comparison and reaches the overlap check.
  auto sameName = kTwoEntries;
  sameName[1].name = sameName[0].name;
  // A complete-looking end record in the comment whose own comment runs past the file.
  const std::string hiddenEnd = "PK\x05\x06" + std::string(16, '\0') + std::string("\x05\x00", 2);
  // The hidden end record is a full 22 bytes, 4 + 16 + 2, and announces a 5-byte comment that is
  // not there. In the last case 0x10000000 is exactly 256 MiB, and the first entry's bytes take
  // the total above it.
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
              // The end record holds the count twice, for this disk and for the whole archive.
              // Both are changed so that they still agree and only the directory contradicts them.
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
              // The size is the second entry's offset, but the data begins after the first entry's
              // own header, so it ends beyond that offset.
              Patch32(z.bytes, z.central[0] + kCentralCompressedSize, static_cast<uint32_t>(z.local[1]));
            }),
       "overlaps another entry"},
      {"data running into the central directory",
       bent(kTwoEntries,
            [](TestZip& z) {
              // Counted from the local header, this many bytes would just reach the directory. The
              // data starts after that header, so it runs into the directory by the header's
              // length.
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
      // Unlike FAIL, this records the failure and lets the remaining cases run.
      ADD_FAILURE() << c.what << ": opened";
    } catch (const EZipError& error) {
      // Only part of the message is compared, which shows that the intended check refused the
      // archive and not some other one.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(ZipArchive, RefusesBadEntriesOnReading) {
  // An entry, the damage done to its archive, and part of the error expected when it is read. An
  // empty bend means that the entry is already bad as written.
  struct Case {
    const char* what;
    TestEntry entry;
    std::function<void(TestZip&)> bend;
    const char* message;
  };
  // Large enough that inflating grows its output several times.
  const std::string text = Repeated("0123456789", 20000);
  // 10 digits repeated 20000 times make 200000 bytes. The cases record one byte more or one byte
  // less than that.
  const uint32_t textSize = static_cast<uint32_t>(text.size());
  // Makes a bend that overwrites one central header field of the entry under test. It copies the
  // field and value, since both parameters are gone by the time the bend runs.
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
         // The local header's 30 fixed bytes and the 5 of "a.bmp" end before byte 40, so the
         // header and name stay intact and the archive still opens.
         for (size_t i = 40; i < 60; ++i) z.bytes[z.local[0] + i] = 0xFF;
       },
       "damaged"},
  };
  for (const Case& c : cases) {
    // A sound entry goes first, to show that a bad one does not spoil its neighbour.
    TestZip zip = WriteZip({{.name = "first.ini", .data = "kept", .method = 0}, c.entry});
    // The bends address the entry under test.
    zip.central.erase(zip.central.begin());
    // Both offset lists lose their first item, so index 0 means the entry under test in each. The
    // archive itself is unchanged, and there that entry is still number 1.
    zip.local.erase(zip.local.begin());
    // Calling an empty std::function would throw, so cases without a bend are skipped here.
    if (c.bend) c.bend(zip);
    // This stands outside the try block: these archives must open, and an error here fails the
    // test.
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
