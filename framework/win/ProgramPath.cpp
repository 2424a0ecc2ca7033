// The running program's file, asked of the system with a buffer that grows until the path fits.
#include "ProgramPath.h"

#include <windows.h>

#include <vector>

#include "framework/base/Utf16.h"

std::string ProgramPath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A full buffer means the path was cut short.
    if (length < buffer.size()) return WideToUtf8(std::wstring(buffer.data(), length));
    buffer.resize(buffer.size() * 2);
  }
}

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  return path.substr(0, path.find_last_of('\\'));
}
