// The end actions' system calls. Each answers with the system's own words when it refuses, so the
// timer can say why its action did not happen.
#include "SystemEndActions.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/Handles.h"
#include "framework/win/LibraryFunction.h"

static_assert(kEndSessionSignOut == EWX_LOGOFF && kEndSessionPowerOff == EWX_SHUTDOWN &&
              kEndSessionRestart == EWX_REBOOT && kEndSessionForce == EWX_FORCE);

namespace {

using TGetPwrCapabilities = BOOLEAN(WINAPI*)(SYSTEM_POWER_CAPABILITIES* capabilities);
using TSetSuspendState = BOOLEAN(WINAPI*)(BOOLEAN hibernate, BOOLEAN force, BOOLEAN wakeEventsDisabled);

// The system's words for the calling thread's last error, without the line break they end with. Some
// name the file a call was about as "%1": the subject is put in its place.
std::string LastErrorReason(const std::wstring& subject = L"") {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const UniqueLocalMemory owner(text);
  std::wstring reason(text ? text : L"", length);
  for (size_t at = 0; (at = reason.find(L"%1", at)) != std::wstring::npos; at += subject.size())
    reason.replace(at, 2, subject);
  const wchar_t kBlanks[] = L" \t\r\n";
  const size_t first = reason.find_first_not_of(kBlanks);
  if (first == std::wstring::npos) return Text("endAction.systemError", {std::to_string(code)});
  return WideToUtf8(reason.substr(first, reason.find_last_not_of(kBlanks) - first + 1));
}

// Powering off, restarting and suspending need the privilege enabled in the process's token. Where it
// cannot be (a system without access tokens), the call is made all the same and answers for itself.
void EnableShutdownPrivilege() {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) return;
  const UniqueKernelHandle token(opened);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid))
    (void)AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

// The power library is loaded for the call that needs it and freed after: most timers never ask.
UniqueModule PowerLibrary() { return UniqueModule(LoadLibraryW(L"powrprof.dll")); }

template <typename Function>
Function PowerFunction(const UniqueModule& library, const char* name) {
  return LibraryFunction<Function>(library.get(), name);
}

// None where the system cannot tell: then neither sleep nor hibernation is offered.
std::optional<SYSTEM_POWER_CAPABILITIES> PowerCapabilities() {
  const UniqueModule library = PowerLibrary();
  const auto getPwrCapabilities = PowerFunction<TGetPwrCapabilities>(library, "GetPwrCapabilities");
  SYSTEM_POWER_CAPABILITIES capabilities{};
  if (!getPwrCapabilities || !getPwrCapabilities(&capabilities)) return std::nullopt;
  return capabilities;
}

}  // namespace

bool TSystemEndActions::SleepAvailable() {
  const std::optional<SYSTEM_POWER_CAPABILITIES> capabilities = PowerCapabilities();
  return capabilities && (capabilities->SystemS1 || capabilities->SystemS2 || capabilities->SystemS3);
}

bool TSystemEndActions::HibernateAvailable() {
  const std::optional<SYSTEM_POWER_CAPABILITIES> capabilities = PowerCapabilities();
  return capabilities && capabilities->SystemS4 && capabilities->HiberFilePresent;
}

bool TSystemEndActions::FileExists(const std::string& path) { return ::FileExists(path); }

std::optional<std::string> TSystemEndActions::EndSession(unsigned flags) {
  EnableShutdownPrivilege();
  if (ExitWindowsEx(flags, 0)) return std::nullopt;
  return LastErrorReason();
}

std::optional<std::string> TSystemEndActions::Suspend(bool hibernate) {
  EnableShutdownPrivilege();
  const UniqueModule library = PowerLibrary();
  const auto setSuspendState = PowerFunction<TSetSuspendState>(library, "SetSuspendState");
  // Wake-up events stay on: the timer's own wake-up timer may be set.
  if (setSuspendState && setSuspendState(hibernate, FALSE, FALSE)) return std::nullopt;
  return LastErrorReason();
}

std::optional<std::string> TSystemEndActions::LockSession() {
  if (LockWorkStation()) return std::nullopt;
  return LastErrorReason();
}

std::optional<std::string> TSystemEndActions::Start(const std::string& path, const std::string& arguments,
                                                    const std::string& folder) {
  const std::wstring file = Utf8ToWide(path);
  const std::wstring parameters = Utf8ToWide(arguments);
  const std::wstring directory = Utf8ToWide(folder);
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof(execute);
  // No message box of the system's: the timer says what went wrong, once the call is over.
  execute.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  execute.lpVerb = L"open";
  execute.lpFile = file.c_str();
  execute.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  execute.lpDirectory = directory.empty() ? nullptr : directory.c_str();
  execute.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&execute)) return std::nullopt;
  return LastErrorReason(file);
}
