// The zip extraction component on archives written by the test: flat layout, attributes, the overwrite
// question, refused archives, and the program's messages during a long extraction.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Stream.h"
#include "framework/base/tests/ZipBuilder.h"
#include "framework/testsupport/TestSupport.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "framework/win/Handles.h"
#include "framework/win/ZipExtractor.h"

namespace {

using zipbuilder::TestEntry;
using zipbuilder::ZipText;

std::string Backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

void WriteText(const std::string& path, const std::string& text) {
  WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

bool Exists(const std::string& path) {
  return GetFileAttributesW(Utf8ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ZipExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Backslashed(ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    archive = root + "\\skin.zip";
    dest = root + "\\out\\deeper";
  }

  // Extracts the archive file into dest (given with a trailing backslash, as callers may).
  int Extract() {
    TZipExtractor unzip;
    unzip.SetZipName(archive);
    unzip.SetDestDir(dest + "\\");
    unzip.DoAll = true;
    return unzip.UnZip();
  }

  std::string root, archive, dest;
};

TEST_F(ZipExtractorTest, EntriesLandFlatWithTheirAttributesAndTimeLeavingTheCurrentDirectory) {
  TestEntry readOnly{"skins/blue/Up.bmp", "up bytes"};
  readOnly.externalAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  readOnly.dosDate = ((2003 - 1980) << 9) | (5 << 5) | 17;
  readOnly.dosTime = (12 << 11) | (34 << 5) | (56 / 2);
  TestEntry stored{"Skin.ini", "[Defaults]\r\n"};
  stored.method = 0;
  WriteText(archive, ZipText({{"skins/", ""}, readOnly, stored, {"skins/empty/", ""}}));
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);

  EXPECT_EQ(Extract(), 2);

  EXPECT_EQ(NamesIn(dest), (std::vector<std::string>{"Skin.ini", "Up.bmp"}));
  EXPECT_EQ(ReadText(dest + "\\Up.bmp"), "up bytes");
  EXPECT_EQ(ReadText(dest + "\\Skin.ini"), "[Defaults]\r\n");
  const std::wstring up = Utf8ToWide(dest + "\\Up.bmp");
  EXPECT_EQ(GetFileAttributesW(up.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
            static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExW(up.c_str(), GetFileExInfoStandard, &data));
  FILETIME local;
  SYSTEMTIME time;
  FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
  FileTimeToSystemTime(&local, &time);
  EXPECT_EQ(std::vector<int>({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond}),
            std::vector<int>({2003, 5, 17, 12, 34, 56}));
  wchar_t after[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_EQ(std::wstring(after), std::wstring(before));
  (void)SetFileAttributesW(up.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ZipExtractorTest, NamesThatClimbOrNameADriveLandInsideTheFolder) {
  const std::vector<std::string> names = {"..\\a", "../b", "C:\\c", "\\d", "/e", "x/../../f"};
  std::vector<TestEntry> entries;
  for (const std::string& name : names) entries.push_back({name, name});
  WriteText(archive, ZipText(entries));

  EXPECT_EQ(Extract(), 6);

  EXPECT_EQ(NamesIn(dest), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(ReadText(dest + "\\a"), "..\\a");
  EXPECT_EQ(NamesIn(root), (std::vector<std::string>{"out", "skin.zip"}));
  EXPECT_EQ(NamesIn(root + "\\out"), (std::vector<std::string>{"deeper"}));
}

// Archives refused before anything is written: the folder is never made.
TEST_F(ZipExtractorTest, RefusedArchivesCreateNoFolder) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string longName(MAX_PATH, 'n');
  const std::string sharedBytes = [] {
    zipbuilder::TestZip zip = zipbuilder::WriteZip({{"a", "same"}, {"a", "same"}});
    // The second central header points at the first entry's bytes (offset field at 42).
    zipbuilder::Patch32(zip.bytes, zip.central[1] + 42, 0);
    return std::string(zip.bytes.begin(), zip.bytes.end());
  }();
  const auto utf8Named = [](const std::string& name) {
    return ZipText({{"Skin.ini", "x"}, {.name = name, .data = "x", .flags = 0x0800}});
  };
  const std::vector<Case> cases = {
      {"plain text named .zip", "This is not an archive at all, only some text.\r\n"},
      {"directory cut off", ZipText({{"Skin.ini", "x"}}).substr(0, 30)},
      {"drive-relative name", ZipText({{"Skin.ini", "x"}, {"a:b", "x"}})},
      {"device name", ZipText({{"Skin.ini", "x"}, {"CON", "x"}})},
      {"device name with extension", ZipText({{"Skin.ini", "x"}, {"skins/aux.bmp", "x"}})},
      {"trailing dot", ZipText({{"Skin.ini", "x"}, {"x.", "x"}})},
      {"trailing blank", ZipText({{"Skin.ini", "x"}, {"x ", "x"}})},
      {"control character", ZipText({{"Skin.ini", "x"}, {"a\tb", "x"}})},
      {"wildcard", ZipText({{"Skin.ini", "x"}, {"skins/Up?.bmp", "x"}})},
      {"pipe and angle brackets", ZipText({{"Skin.ini", "x"}, {"<a|b>.bmp", "x"}})},
      {"double quotes", ZipText({{"Skin.ini", "x"}, {"\"Up\".bmp", "x"}})},
      {"longer than the path limit", ZipText({{"Skin.ini", "x"}, {longName, "x"}})},
      {"entries sharing bytes", sharedBytes},
      // Marked UTF-8, with overlong forms of "." and "\": the bytes hold neither.
      {"overlong forms that would climb out", utf8Named("\xC0\xAE\xC0\xAE\xC1\x9C\xC0\xAE\xC0\xAE\xC1\x9C"
                                                        "escaped.txt")},
      {"an overlong form of \"..\"", utf8Named("\xE0\x80\xAE\xE0\x80\xAE")},
      {"a surrogate", utf8Named("\xED\xA0\x80.bmp")},
      {"a sequence cut short", utf8Named("Main\xE2\x82.bmp")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(archive, c.bytes);
    EXPECT_THROW(Extract(), EZipError);
    EXPECT_FALSE(Exists(root + "\\out"));
    EXPECT_EQ(NamesIn(root), std::vector<std::string>{"skin.zip"});
  }
}

TEST_F(ZipExtractorTest, AMissingArchiveIsAFileOpenFailure) {
  EXPECT_THROW(Extract(), EFOpenError);
  EXPECT_FALSE(Exists(root + "\\out"));
}

// Entry data running past the end shows only when that entry is read: what came before stays written.
TEST_F(ZipExtractorTest, DataCutShortFailsDuringExtractionKeepingEarlierFiles) {
  zipbuilder::TestZip zip = zipbuilder::WriteZip({{"first", "one"}, {"second", std::string(5000, 'z')}});
  zipbuilder::Patch32(zip.bytes, zip.central[1] + 20, 1u << 20);  // compressed size far past the end
  WriteText(archive, std::string(zip.bytes.begin(), zip.bytes.end()));

  EXPECT_THROW(Extract(), EZipError);
  EXPECT_EQ(NamesIn(dest), std::vector<std::string>{"first"});
}

TEST_F(ZipExtractorTest, WithoutDoAllNothingIsOpenedOrWritten) {
  TZipExtractor unzip;
  unzip.SetZipName(archive);  // does not exist: opening it would fail
  unzip.SetDestDir(dest);
  EXPECT_EQ(unzip.UnZip(), 0);
  EXPECT_FALSE(Exists(root + "\\out"));
}

TEST(ZipExtractorNames, DestDirDropsOneTrailingBackslashAndZipNameIsKept) {
  TZipExtractor unzip;
  unzip.SetDestDir("C:\\Program Files\\Timer\\tmp_Mono.zip\\");
  EXPECT_EQ(unzip.DestDir(), "C:\\Program Files\\Timer\\tmp_Mono.zip");
  unzip.SetDestDir("C:\\a\\\\");
  EXPECT_EQ(unzip.DestDir(), "C:\\a\\");
  unzip.SetZipName("..\\Some Skin.ZIP");
  EXPECT_EQ(unzip.ZipName(), "..\\Some Skin.ZIP");
}

// Answers the next "File Exists Alert" box on another thread, as a user would; records its text.
class OverwriteAnswer {
 public:
  explicit OverwriteAnswer(int button) {
    thread_ = std::thread([this, button] {
      for (int i = 0; i < 1000; ++i) {
        HWND box = FindWindowW(L"#32770", L"File Exists Alert");
        if (box != nullptr && IsWindowVisible(box)) {
          wchar_t text[256] = L"";
          GetDlgItemTextW(box, 0xFFFF, text, 256);
          seen_ = WideToUtf8(text);
          PostMessageW(box, WM_COMMAND, button, 0);
          ++answered_;
          Sleep(300);  // the box is gone before the next one is looked for
        }
        Sleep(10);
        if (stop_) return;
      }
    });
  }
  ~OverwriteAnswer() {
    stop_ = true;
    thread_.join();
  }
  std::string Seen() const { return seen_; }
  int Answered() const { return answered_; }

 private:
  std::thread thread_;
  std::string seen_;
  std::atomic<int> answered_{0};
  std::atomic<bool> stop_{false};
};

TEST_F(ZipExtractorTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  WriteText(archive, ZipText({{"Up.bmp", "from the archive"}, {"new.bmp", "new"}}));
  CreateDirectoryW(Utf8ToWide(root + "\\out").c_str(), nullptr);
  CreateDirectoryW(Utf8ToWide(dest).c_str(), nullptr);
  WriteText(dest + "\\Up.bmp", "left behind");
  {
    OverwriteAnswer no(IDNO);
    EXPECT_EQ(Extract(), 1);
    EXPECT_EQ(no.Seen(), "Replace existing file Up.bmp?");
  }
  EXPECT_EQ(ReadText(dest + "\\Up.bmp"), "left behind");
  EXPECT_EQ(ReadText(dest + "\\new.bmp"), "new");
  // As a killed load of an archive with such attributes leaves it.
  (void)SetFileAttributesW(Utf8ToWide(dest + "\\Up.bmp").c_str(),
                           FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  {
    OverwriteAnswer yes(IDYES);
    EXPECT_EQ(Extract(), 2);
    EXPECT_EQ(yes.Answered(), 2);
  }
  EXPECT_EQ(ReadText(dest + "\\Up.bmp"), "from the archive");
}

// Two entries of one bare name in different folders: the second asks about the first one's file.
TEST_F(ZipExtractorTest, ASecondEntryOfTheSameBareNameAsks) {
  WriteText(archive, ZipText({{"a/Skin.ini", "first"}, {"b/Skin.ini", "second"}}));
  OverwriteAnswer yes(IDYES);
  EXPECT_EQ(Extract(), 2);
  EXPECT_EQ(yes.Answered(), 1);
  EXPECT_EQ(ReadText(dest + "\\Skin.ini"), "second");
}

// What a tick during the extraction found: how others may open the archive meanwhile.
struct TickSeen {
  int ticks = 0;
  bool othersRead = false;
  DWORD othersWriteError = 0;
};
TickSeen g_seen;
std::string g_archive;

bool OthersOpen(DWORD access) {
  UniqueFile file(CreateFileW(Utf8ToWide(g_archive).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr));
  return static_cast<bool>(file);
}

void CALLBACK NoteTick(HWND, UINT, UINT_PTR, DWORD) {
  if (g_seen.ticks++ > 0) return;
  g_seen.othersRead = OthersOpen(GENERIC_READ);
  if (!OthersOpen(GENERIC_WRITE)) g_seen.othersWriteError = GetLastError();
}

// Meanwhile others may read the archive, not write it.
TEST_F(ZipExtractorTest, TheProgramsMessagesAreHandledWhileItExtracts) {
  TApplication app;
  WriteText(archive, ZipText({{"big.bmp", std::string(1 << 20, 'b')}}));
  g_seen = {};
  g_archive = archive;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &NoteTick);
  Sleep(50);  // the timer is due before the extraction starts

  EXPECT_EQ(Extract(), 1);

  KillTimer(nullptr, timer);
  EXPECT_GT(g_seen.ticks, 0);
  EXPECT_TRUE(g_seen.othersRead);
  EXPECT_EQ(g_seen.othersWriteError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(OthersOpen(GENERIC_WRITE)) << "the archive is still held after the extraction";
}

TApplication* g_quitting = nullptr;
void CALLBACK QuitOnTick(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_quitting->Terminate();
}

// A quit while it extracts: what it wrote goes again, and the folder it made with it; what was in the
// folder before stays.
TEST_F(ZipExtractorTest, AQuitMeanwhileTakesBackWhatItWrote) {
  WriteText(archive,
            ZipText({{"first.bmp", "first"}, {"big.bmp", std::string(1 << 20, 'b')}, {"last.bmp", "l"}}));
  for (const bool folderThere : {false, true}) {
    SCOPED_TRACE(folderThere ? "folder there before" : "folder made");
    if (folderThere) {
      CreateDirectoryW(Utf8ToWide(root + "\\out").c_str(), nullptr);
      CreateDirectoryW(Utf8ToWide(dest).c_str(), nullptr);
      WriteText(dest + "\\kept.txt", "kept");
    }
    TApplication app;
    g_quitting = &app;
    (void)SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &QuitOnTick);
    Sleep(50);  // due before the first file is written: the quit comes between its blocks and the next

    EXPECT_THROW(Extract(), EAbort);

    EXPECT_EQ(Exists(dest), folderThere);
    if (folderThere) {
      EXPECT_EQ(NamesIn(dest), std::vector<std::string>{"kept.txt"});
    }
  }
}

}  // namespace
