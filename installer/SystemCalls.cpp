// The plain system calls of the install and uninstall sequences, through the wide functions.
#include "SystemCalls.h"

#include <windows.h>
// The shell header needs the types above.
#include <shellapi.h>

#include <vector>

#include "framework/base/Utf16.h"

namespace {

const wchar_t kCaption[] = L"Timer Lumeva";

int MessageBoxUtf8(const std::string& text, UINT style) {
  return MessageBoxW(nullptr, Utf8ToWide(text).c_str(), kCaption, style);
}

}  // namespace

std::string EnvironmentValue(const std::string& name) {
  const std::wstring wideName = Utf8ToWide(name);
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), buffer.data(), buffer.size());
    if (length == 0) return "";
    // A result beyond the buffer is the size it needs, the null included.
    if (length < buffer.size()) return WideToUtf8(std::wstring(buffer.data(), length));
    buffer.resize(length);
  }
}

void CreateFolder(const std::string& path) { (void)CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr); }

void RemoveEmptyFolder(const std::string& path) { (void)RemoveDirectoryW(Utf8ToWide(path).c_str()); }

void StartProgram(const std::string& path, const std::string& workingFolder) {
  (void)ShellExecuteW(nullptr, L"Open", Utf8ToWide(path).c_str(), nullptr, Utf8ToWide(workingFolder).c_str(),
                      SW_SHOWNORMAL);
}

void ShowMessage(const std::string& text) { MessageBoxUtf8(text, MB_OK); }

bool AskYesNo(const std::string& question) { return MessageBoxUtf8(question, MB_YESNO) == IDYES; }

void ShowErrorMessage(const std::string& text) { MessageBoxUtf8(text, MB_OK | MB_ICONERROR); }
