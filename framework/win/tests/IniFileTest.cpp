// The settings file against the system's real profile-file service.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>

#include "framework/base/Exceptions.h"
#include "framework/win/AnsiText.h"
#include "framework/win/IniFile.h"

namespace {

// A bare name, so the file lands in the Windows directory like the program's own.
const char kTestFileName[] = "ORVTest.ini";

// The returned length leaves out the terminating null, so the string is built from exactly that
// many characters.
std::string WindowsDirectory() {
  wchar_t path[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(path, MAX_PATH);
  return WideToUtf8(std::wstring(path, length));
}

class IniFileTest : public testing::Test {
 protected:
  // Deleting before the test as well clears a file left by a run that was cut short. The result is
  // ignored because the file is usually absent at this point.
  void SetUp() override { DeleteTestFile(); }
  void TearDown() override { DeleteTestFile(); }

  std::string TestFilePath() const { return WindowsDirectory() + "\\" + kTestFileName; }
  void DeleteTestFile() const { (void)DeleteFileW(Utf8ToWide(TestFilePath()).c_str()); }
  // Reads the raw bytes past the profile service, so the tests see the encoding and line ends as
  // stored. An absent file gives an empty string.
  std::string TestFileText() const {
    std::ifstream file(TestFilePath(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(IniFileTest, AbsentFileGivesTheDefaultsAndStaysAbsent) {
  TIniFile ini(kTestFileName);
  EXPECT_EQ(ini.ReadString("Form", "Skin", "Winamp v2.xx.zip"), "Winamp v2.xx.zip");
  EXPECT_EQ(ini.ReadInteger("Form", "AlphaBlendValue", 200), 200);
  EXPECT_TRUE(ini.ReadBool("Misc", "AsTimer", true));
  EXPECT_FALSE(ini.ReadBool("Misc", "Shutdown", false));
  // Reading with defaults must not create the file as a side effect.
  EXPECT_EQ(GetFileAttributesW(Utf8ToWide(TestFilePath()).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(IniFileTest, StoredTextReadsAsIntegerAndBoolean) {
  struct Row {
    const char* stored;
    int32_t integer;  // ReadInteger with the default 77
    bool boolWithDefaultFalse;
    bool boolWithDefaultTrue;
  };
  // No row stores 77, so a 77 in the integer column means the default was taken. A boolean is true
  // for any number but 0, and text that is no number gives back whichever default was passed.
  // "12abc" is refused whole rather than read as 12, "$1F" is hexadecimal 16 + 15 = 31, and
  // "2147483648" is one above the largest 32-bit value while "-2147483648" just fits.
  const Row rows[] = {
      {"10", 10, true, true},
      {"2", 2, true, true},
      {"0", 0, false, false},
      {"1", 1, true, true},
      {"-5", -5, true, true},
      {" -5", -5, true, true},
      {"+7", 7, true, true},
      {"0x10", 16, true, true},
      {"$1F", 31, true, true},
      {"X0", 0, false, false},
      {"word", 77, false, true},
      {"", 77, false, true},
      {"12abc", 77, false, true},
      {"2147483648", 77, false, true},
      {"-2147483648", INT32_MIN, true, true},
  };
  TIniFile ini(kTestFileName);
  for (const Row& row : rows) {
    // Each row overwrites the same entry, so the reads that follow also show that the new value
    // replaced the previous one.
    ini.WriteString("Misc", "Value", row.stored);
    EXPECT_EQ(ini.ReadInteger("Misc", "Value", 77), row.integer) << "stored '" << row.stored << "'";
    EXPECT_EQ(ini.ReadBool("Misc", "Value", false), row.boolWithDefaultFalse)
        << "stored '" << row.stored << "'";
    EXPECT_EQ(ini.ReadBool("Misc", "Value", true), row.boolWithDefaultTrue)
        << "stored '" << row.stored << "'";
  }
}

TEST_F(IniFileTest, WritesEncodeValuesAndReachTheFileAtOnce) {
  TIniFile ini(kTestFileName);
  ini.WriteBool("Form", "AlphaBlend", true);
  ini.WriteBool("Misc", "AsTimer", false);
  ini.WriteInteger("Form", "AlphaBlendValue", -123);
  ini.WriteString("Form", "Skin", "Mono.zip");

  // Read back as strings to see the stored form: booleans as 1 and 0, and the integer in decimal
  // with its sign.
  EXPECT_EQ(ini.ReadString("Form", "AlphaBlend", ""), "1");
  EXPECT_EQ(ini.ReadString("Misc", "AsTimer", ""), "0");
  EXPECT_EQ(ini.ReadString("Form", "AlphaBlendValue", ""), "-123");
  // Another object on the same file sees the writes, and so does the file on disk, while the writer lives.
  EXPECT_EQ(TIniFile(kTestFileName).ReadString("Form", "Skin", ""), "Mono.zip");
  // Read while ini still exists, so the text cannot owe its presence to a write made on
  // destruction.
  const std::string text = TestFileText();
  EXPECT_NE(text.find("[Form]"), std::string::npos) << text;
  EXPECT_NE(text.find("Skin=Mono.zip"), std::string::npos) << text;
  EXPECT_NE(text.find("AlphaBlendValue=-123"), std::string::npos) << text;
}

TEST_F(IniFileTest, LongStringReadsBackCutTo2047Characters) {
  TIniFile ini(kTestFileName);
  const std::string longName(3000, 'k');
  ini.WriteString("Form", "Skin", longName);
  // Of the 3000 characters the first 2047 come back and the rest is dropped without an exception.
  EXPECT_EQ(ini.ReadString("Form", "Skin", ""), longName.substr(0, 2047));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseInOneEntry) {
  TIniFile ini(kTestFileName);
  ini.WriteBool("Misc", "ShutDown", true);
  EXPECT_TRUE(ini.ReadBool("misc", "Shutdown", false));
  // Both the section and the name differ in case from the first write; this must change the
  // existing entry and not add a second one.
  ini.WriteBool("MISC", "Shutdown", false);
  EXPECT_FALSE(ini.ReadBool("Misc", "ShutDown", true));

  char entries[4096];
  // The system returns each entry as name=value followed by a null, and the length counts that
  // null but not the extra one closing the list. One entry is therefore "ShutDown=0" plus one
  // null, 11 characters; a duplicate would make it longer.
  const DWORD length = GetPrivateProfileSectionA("Misc", entries, sizeof entries, kTestFileName);
  EXPECT_EQ(std::string(entries, length), std::string("ShutDown=0") + '\0')
      << "one entry, under its first name";
}

TEST_F(IniFileTest, TextIsStoredInTheAnsiCodePage) {
  // A word the current code page can hold, so the round trip is exact.
  const std::string word = GetACP() == 1251 ? "Таймер" : "Café";
  TIniFile ini(kTestFileName);
  ini.WriteString("Form", "Skin", word);
  EXPECT_EQ(ini.ReadString("Form", "Skin", ""), word);
  // The word must be absent in UTF-8 and present in the code page's bytes. In code page 1251 the
  // six letters of "Таймер" take six bytes, against twelve in UTF-8.
  EXPECT_EQ(TestFileText().find(word), std::string::npos) << "UTF-8 bytes in the file";
  EXPECT_NE(TestFileText().find("Skin=" + Utf8ToAnsi(word)), std::string::npos);
}

// A section of lines in the order written, replaced as a whole, its neighbours left as they were; a
// hand-written line without "=" or with a second "=" reads back as the file holds it.
TEST_F(IniFileTest, ASectionIsReadAndReplacedAsItsLines) {
  TIniFile ini(kTestFileName);
  // Misc is written before the section and Form after it, so the later checks cover a neighbour on
  // each side.
  ini.WriteString("Misc", "AsTimer", "1");
  ini.WriteSection("Presets", {{"Tea", "4m"}, {"Lunch", "1h 30m"}, {"Wake", "7:00 lock"}});
  ini.WriteString("Form", "Skin", "Mono.zip");
  const TIniFile::TLines written = {{"Tea", "4m"}, {"Lunch", "1h 30m"}, {"Wake", "7:00 lock"}};
  EXPECT_EQ(ini.ReadSection("Presets"), written);
  // Fewer lines in another order: Lunch has to disappear, and Wake has to come before Tea.
  // Updating entry by entry would leave the old line and the old order.
  ini.WriteSection("Presets", {{"Wake", "7:00"}, {"Tea", "5m"}});
  const TIniFile::TLines replaced = {{"Wake", "7:00"}, {"Tea", "5m"}};
  EXPECT_EQ(ini.ReadSection("Presets"), replaced);
  EXPECT_EQ(ini.ReadString("Misc", "AsTimer", ""), "1");
  EXPECT_EQ(ini.ReadString("Form", "Skin", ""), "Mono.zip");
  // An empty list removes the section together with its heading, so it then reads the same as one
  // that never existed.
  ini.WriteSection("Presets", {});
  EXPECT_TRUE(ini.ReadSection("Presets").empty());
  EXPECT_EQ(TestFileText().find("Presets"), std::string::npos) << TestFileText();
  EXPECT_TRUE(ini.ReadSection("Absent").empty());

  // Replaces the whole file without the profile service. The temporary stream is closed at the end
  // of this statement, so the text is on disk before the section is read.
  std::ofstream(TestFilePath(), std::ios::binary) << "[Presets]\r\njust words\r\na=b=c\r\n";
  // A line is split at its first "=", so "a=b=c" gives the name a and the value "b=c"; a line
  // without one becomes a name with an empty value.
  const TIniFile::TLines handWritten = {{"just words", ""}, {"a", "b=c"}};
  EXPECT_EQ(ini.ReadSection("Presets"), handWritten);
}

TEST_F(IniFileTest, RefusedWriteRaisesWithTheNameAsGiven) {
  const std::string unwritable = "C:\\no-such-folder-for-orv\\ORV.ini";
  TIniFile ini(unwritable);
  try {
    ini.WriteBool("Misc", "ShutDown", true);
    // Reached only if no exception came; without it a write that failed silently would pass the
    // test.
    FAIL() << "the write was accepted";
  } catch (const EIniFileException& error) {
    EXPECT_STREQ(error.what(), "Unable to write to C:\\no-such-folder-for-orv\\ORV.ini");
  }
  EXPECT_THROW(ini.WriteSection("Presets", {{"Tea", "4m"}}), EIniFileException);
  // Reading from the same unreachable file is not an error: the default comes back.
  EXPECT_FALSE(ini.ReadBool("Misc", "ShutDown", false));
}

// An owner that tells refusals its own way is called for each, and the write returns.
TEST_F(IniFileTest, RefusedWriteCallsTheOwnersHandlerInsteadOfRaising) {
  TIniFile ini("C:\\no-such-folder-for-orv\\ORV.ini");
  int refusals = 0;
  // Setting the handler is what replaces the exception; the test before this one leaves it unset
  // and gets EIniFileException.
  ini.OnWriteRefused = [&] { ++refusals; };
  EXPECT_NO_THROW(ini.WriteBool("Misc", "ShutDown", true));
  EXPECT_NO_THROW(ini.WriteSection("Presets", {{"Tea", "4m"}}));
  // One call for each refused write, a whole section counting as one.
  EXPECT_EQ(refusals, 2);
  EXPECT_FALSE(ini.ReadBool("Misc", "ShutDown", false));
  TIniFile writable(kTestFileName);
  writable.OnWriteRefused = [&] { ++refusals; };
  writable.WriteBool("Misc", "ShutDown", true);
  // Still 2: a write that succeeds does not run the handler, even when one is set.
  EXPECT_EQ(refusals, 2);
  EXPECT_TRUE(writable.ReadBool("Misc", "ShutDown", false));
}

}  // namespace
