// The digit font is added from the program's folder, whatever the working directory holds.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "framework/base/Utf16.h"
#include "timer/main/MainWindow.h"

namespace {

// A working directory of its own for the test, left again at the end.
class WorkingDirectory {
 public:
  WorkingDirectory() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = WideToUtf8(temp) + "timer-working-directory";
    (void)CreateDirectoryW(Utf8ToWide(path_).c_str(), nullptr);
    GetCurrentDirectoryW(MAX_PATH, previous_);
    SetCurrentDirectoryW(Utf8ToWide(path_).c_str());
  }
  ~WorkingDirectory() {
    SetCurrentDirectoryW(previous_);
    (void)DeleteFileW(Utf8ToWide(path_ + "\\my.ttf").c_str());
    (void)RemoveDirectoryW(Utf8ToWide(path_).c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  wchar_t previous_[MAX_PATH] = {};
};

// Another "my.ttf" in the working directory is what a bare name would find first; it is no font.
TEST(ProgramFontTest, AddedFromTheProgramFolderWhateverTheWorkingDirectoryHolds) {
  WorkingDirectory elsewhere;
  std::ofstream(elsewhere.Path() + "\\my.ttf") << "not the program's font";
  EXPECT_TRUE(AddProgramFont());
  RemoveProgramFont();
}

}  // namespace
