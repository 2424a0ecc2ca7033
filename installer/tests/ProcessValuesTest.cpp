// The shared values of the installer: which environment variable wins and the defaults when none is set.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>

#include "installer/ProcessValues.h"

namespace {

// nullptr removes the variable, "" leaves it set but empty.
using Environment = std::map<const wchar_t*, const wchar_t*>;

// One row of the table: the environment to set up and the three folders expected from it. The
// variables are wide strings as Windows takes them, the expected folders UTF-8.
struct ValuesCase {
  const char* row;
  Environment environment;
  // TEMP wins over TMP; an empty TEMP counts as absent, so TEMP "" with TMP D:\Tmp expects D:\Tmp.
  std::string tempFolder;
  // ProgramFiles with \Timer appended: D:\P expects D:\P\Timer.
  std::string installFolder;
  std::string windowsFolder;
};

// Each row names all four variables, with nullptr for an absent one; a variable left out would
// keep its value from the row before or from the machine.
const ValuesCase kCases[] = {
    {"all set",
     {{L"TEMP", L"D:\\Temp"},
      {L"TMP", L"D:\\Tmp"},
      {L"ProgramFiles", L"D:\\Programs"},
      {L"windir", L"D:\\Win"}},
     "D:\\Temp",
     "D:\\Programs\\Timer",
     "D:\\Win"},
    {"TEMP absent, TMP set",
     {{L"TEMP", nullptr}, {L"TMP", L"D:\\Tmp"}, {L"ProgramFiles", L"D:\\P"}, {L"windir", L"D:\\W"}},
     "D:\\Tmp",
     "D:\\P\\Timer",
     "D:\\W"},
    {"TEMP empty, TMP set",
     {{L"TEMP", L""}, {L"TMP", L"D:\\Tmp"}, {L"ProgramFiles", L"D:\\P"}, {L"windir", L"D:\\W"}},
     "D:\\Tmp",
     "D:\\P\\Timer",
     "D:\\W"},
    {"all absent",
     {{L"TEMP", nullptr}, {L"TMP", nullptr}, {L"ProgramFiles", nullptr}, {L"windir", nullptr}},
     "C:\\Windows\\Temp",
     "C:\\Program Files\\Timer",
     "C:\\Windows"},
    {"all empty",
     {{L"TEMP", L""}, {L"TMP", L""}, {L"ProgramFiles", L""}, {L"windir", L""}},
     "C:\\Windows\\Temp",
     "C:\\Program Files\\Timer",
     "C:\\Windows"},
    {"non-ASCII folders kept as UTF-8",
     {{L"TEMP", L"C:\\Врем"},
      {L"TMP", nullptr},
      {L"ProgramFiles", L"C:\\Программы"},
      {L"windir", L"C:\\Win"}},
     "C:\\Врем",
     "C:\\Программы\\Timer",
     "C:\\Win"},
};

// Restores the variables the test changes, so later tests see the process as it started.
class SavedEnvironment {
 public:
  SavedEnvironment() {
    // A variable that a row of kCases changes must be listed here too, or its change outlasts the
    // test.
    for (const wchar_t* name : {L"TEMP", L"TMP", L"ProgramFiles", L"windir"}) {
      wchar_t value[1024];
      const DWORD length = GetEnvironmentVariableW(name, value, 1024);
      saved_[name] = length ? std::optional<std::wstring>(value) : std::nullopt;
    }
  }
  ~SavedEnvironment() {
    // A null value makes SetEnvironmentVariableW delete the variable.
    for (const auto& [name, value] : saved_) SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
  }

 private:
  // The keys are bare pointers, valid until the destructor because they point to string literals.
  std::map<const wchar_t*, std::optional<std::wstring>> saved_;
};

TEST(ProcessValuesTest, FoldersFromEnvironmentOrDefaults) {
  // Declared outside the loop, so the restoring happens once, after the last row.
  SavedEnvironment saved;
  for (const ValuesCase& c : kCases) {
    SCOPED_TRACE(c.row);
    for (const auto& [name, value] : c.environment) SetEnvironmentVariableW(name, value);
    const ProcessValues values = ComputeProcessValues();
    EXPECT_EQ(values.TempFolder, c.tempFolder);
    EXPECT_EQ(values.InstallFolder, c.installFolder);
    EXPECT_EQ(values.WindowsFolder, c.windowsFolder);
  }
}

}  // namespace
