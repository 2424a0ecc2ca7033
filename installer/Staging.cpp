// Copies of programs in folders only administrators can write.
#include "Staging.h"

#include <windows.h>

#include <vector>

#include "MyModule.h"
#include "SystemCalls.h"
#include "framework/base/Utf16.h"

namespace {

// A name drawn again and again taken would mean the random source fails: give up rather than loop.
constexpr int kNameAttempts = 10;

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

}  // namespace

std::string StagingPlace() {
  std::vector<wchar_t> folder(MAX_PATH);
  const UINT length = GetSystemWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) return "";
  return WideToUtf8(std::wstring(folder.data(), length)) + "\\Temp";
}

std::string StageProgram(const std::string& program, const std::string& place, const TInstallerCalls& calls) {
  // Without the system's folder, a folder at the root of the current drive would be made instead.
  if (place.empty()) return "";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = calls.RandomName();
    if (name.empty()) return "";
    const std::string folder = place + "\\Versadil-" + name;
    if (!calls.CreateFolder(folder, kAdministratorsOnly)) continue;
    const std::string copy = folder + "\\" + NameOf(program);
    if (calls.CopyFile(program, copy) && calls.SameContent(program, copy)) return copy;
    RemoveStaged(copy);
    return "";
  }
  return "";
}

void RemoveStaged(const std::string& copy) {
  DeleteFromFolder(FolderOf(copy), NameOf(copy));
  RemoveEmptyFolder(FolderOf(copy));
}
