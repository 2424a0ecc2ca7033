// A library lying beside the program is not loaded by name once the search is set to the system folder: a
// file planted beside a downloaded program stays unused.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/win/DllSearch.h"
#include "framework/win/Handles.h"

namespace {

std::wstring ProgramFolderW() {
  std::vector<wchar_t> path(MAX_PATH);
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  const std::wstring program(path.data(), length);
  return program.substr(0, program.find_last_of(L'\\'));
}

TEST(DllSearchTest, ALibraryBesideTheProgramIsNotLoadedByName) {
  // The test program's own file is a loadable image; beside it under a library's name, it is the planted
  // library.
  const std::wstring name = L"planted_" + std::to_wstring(GetCurrentProcessId()) + L".dll";
  const std::wstring planted = ProgramFolderW() + L"\\" + name;
  std::vector<wchar_t> self(MAX_PATH);
  (void)GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
  ASSERT_TRUE(CopyFileW(self.data(), planted.c_str(), FALSE));

  LoadLibrariesFromSystemFolderOnly();
  const UniqueModule byName(LoadLibraryW(name.c_str()));
  // By its full path it loads: what kept it out was the search.
  const UniqueModule byPath(LoadLibraryExW(planted.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  (void)DeleteFileW(planted.c_str());
  EXPECT_FALSE(byName);
  EXPECT_TRUE(byPath);
}

}  // namespace
