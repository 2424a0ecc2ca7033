// The plain system calls of the install and uninstall sequences, through the wide functions.
#include "SystemCalls.h"

#include <windows.h>

#include <vector>

#include "framework/base/Utf16.h"

namespace {

int MessageBoxUtf8(const std::string& text, UINT style) {
  return MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(kMessageBoxCaption).c_str(), style);
}

}  // namespace

// Asks again with a larger buffer until the value fits, as it may also grow between two calls.
// With MAX_PATH at 260, a value of 260 characters first returns 261; the buffer grows to 261 and
// the next call returns 260, which fits. An empty variable reads the same as an absent one.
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

namespace {

// The full, long form of an existing path; "" when it does not exist.
std::wstring LongFullPath(const std::string& path) {
  const std::wstring wide = Utf8ToWide(path);
  // The call with no buffer returns the size needed. The extra element keeps the buffer from being
  // empty when that call fails and returns 0.
  std::vector<wchar_t> full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr) + 1);
  if (!GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr)) return L"";
  // Unlike the full path, the long form is looked up on disk, so this is the step that fails for a
  // path that does not exist.
  std::vector<wchar_t> longPath(GetLongPathNameW(full.data(), nullptr, 0) + 1);
  const DWORD length = GetLongPathNameW(full.data(), longPath.data(), static_cast<DWORD>(longPath.size()));
  return length == 0 ? L"" : std::wstring(longPath.data(), length);
}

}  // namespace

// Testing the first path is enough: if only the second is missing, a text that is not empty is
// compared with an empty one, which is not equal.
bool SameFolder(const std::string& a, const std::string& b) {
  const std::wstring first = LongFullPath(a), second = LongFullPath(b);
  return !first.empty() && CompareStringOrdinal(first.c_str(), static_cast<int>(first.size()), second.c_str(),
                                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

void CreateFolder(const std::string& path) { (void)CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr); }

void RemoveEmptyFolder(const std::string& path) { (void)RemoveDirectoryW(Utf8ToWide(path).c_str()); }

uint64_t FileBytes(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Utf8ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return 0;
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
  // high half of 1 and a low half of 0 give 4294967296.
  return (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

UniqueKernelHandle StartProcess(const std::string& program, const std::string& arguments) {
  // CreateProcessW may write into its command line, so this is a string of its own, not a
  // constant. The quoted program comes first because the started program takes the first word as
  // its own name.
  std::wstring commandLine = L"\"" + Utf8ToWide(program) + L"\" " + Utf8ToWide(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(Utf8ToWide(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started))
    return {};
  // Owned only to be closed on return; the caller gets the process handle alone.
  const UniqueKernelHandle thread(started.hThread);
  return UniqueKernelHandle(started.hProcess);
}

void ShowMessage(const std::string& text) { MessageBoxUtf8(text, MB_OK); }

// Anything but Yes counts as No, also a box that could not be shown, for which the result is 0.
bool AskYesNo(const std::string& question) { return MessageBoxUtf8(question, MB_YESNO) == IDYES; }

void ShowErrorMessage(const std::string& text) { MessageBoxUtf8(text, MB_OK | MB_ICONERROR); }
