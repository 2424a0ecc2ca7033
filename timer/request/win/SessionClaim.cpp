// The session's claim object, the hand-over's sending side and its receiving check.
#include "SessionClaim.h"

// ntsecapi.h and sddl.h need windows.h first.
#include <ntsecapi.h>
#include <sddl.h>

#include <algorithm>

#include "timer/request/HandOver.h"

namespace {

constexpr DWORD kKeyLength = 32;

// The SID of the user a process runs as, as text ("S-1-5-21-..."); empty when it cannot be read.
std::wstring ProcessUserSid(HANDLE process) {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &opened)) return L"";
  UniqueKernelHandle token(opened);
  DWORD size = 0;
  (void)GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  std::string buffer(size, '\0');
  if (size == 0 || !GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) return L"";
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) return L"";
  UniqueLocalMemory owned(text);
  return text;
}

bool SameUserAndSession(HWND window) {
  DWORD pid = 0, theirs = 0, ours = 0;
  (void)GetWindowThreadProcessId(window, &pid);
  if (!ProcessIdToSessionId(pid, &theirs) || !ProcessIdToSessionId(GetCurrentProcessId(), &ours) ||
      theirs != ours)
    return false;
  UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  const std::wstring sid = ProcessUserSid(process.get());
  return process && !sid.empty() && sid == ProcessUserSid(GetCurrentProcess());
}

// By its window class, which no language changes.
HWND FindTimerWindow(const std::wstring& windowClass) {
  struct Search {
    const std::wstring& windowClass;
    HWND found = nullptr;
  } search{windowClass};
  EnumWindows(
      [](HWND w, LPARAM p) CALLBACK -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        wchar_t name[64] = {};
        (void)GetClassNameW(w, name, 64);
        if (s->windowClass == name && SameUserAndSession(w)) {
          s->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

TSessionClaim::TSessionClaim() {
  const std::wstring sid = ProcessUserSid(GetCurrentProcess());
  if (sid.empty()) return;
  // Full access for this user, nothing for anyone else; "P" keeps inherited entries out.
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW((L"D:P(A;;GA;;;" + sid + L")").c_str(),
                                                            SDDL_REVISION_1, &descriptor, nullptr))
    return;
  UniqueLocalMemory ownedDescriptor(descriptor);
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  const std::wstring name = L"Local\\TimerLumeva-" + sid;
  HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, kKeyLength, name.c_str());
  const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  // Made by a timer running elevated, the object may be read but not written from here: enough to
  // hand over.
  if (!mapping && GetLastError() == ERROR_ACCESS_DENIED) {
    mapping_.reset(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()));
    if (mapping_) view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ, 0, 0, kKeyLength));
    return;
  }
  mapping_.reset(mapping);
  if (!mapping_) return;
  view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kKeyLength));
  writable_ = static_cast<bool>(view_);
  if (!existed) (void)TakeOver();
}

std::string TSessionClaim::Key() const {
  if (!view_) return "";
  const std::string key(static_cast<const char*>(view_.get()), kKeyLength);
  return key.find('\0') == std::string::npos ? key : "";
}

bool TSessionClaim::TakeOver() {
  // The system's random generator that the C runtime's rand_s uses too. Not BCryptGenRandom: under Wine,
  // loading bcrypt.dll brings in a TLS library of about 2 MiB that every start would pay for.
  THandOverKeyBytes bytes;
  if (!writable_ || !RtlGenRandom(bytes.data(), static_cast<ULONG>(bytes.size()))) return false;
  const std::string key = HandOverKey(bytes);
  CopyMemory(view_.get(), key.data(), kKeyLength);
  holds_ = true;
  return true;
}

THandOverResult HandOverToRunningTimer(const TSessionClaim& claim, const TRequest& request,
                                       const std::wstring& windowClass, DWORD waitMilliseconds) {
  const ULONGLONG deadline = GetTickCount64() + waitMilliseconds;
  for (;;) {
    const std::string key = claim.Key();
    if (HWND window = key.empty() ? nullptr : FindTimerWindow(windowClass)) {
      DWORD pid = 0;
      (void)GetWindowThreadProcessId(window, &pid);
      // A start from the user's own click may bring the running timer's window to the front.
      (void)AllowSetForegroundWindow(pid);
      std::string message = HandOverMessage(key, request);
      COPYDATASTRUCT data{kHandOverTag, static_cast<DWORD>(message.size()), message.data()};
      DWORD_PTR accepted = FALSE;
      if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                              SMTO_ABORTIFHUNG | SMTO_BLOCK, 10000, &accepted))
        return accepted ? THandOverResult::Accepted : THandOverResult::Refused;
    }
    if (GetTickCount64() >= deadline) return THandOverResult::NoTimer;
    Sleep(100);
  }
}

void OpenToUnelevatedStarts(HWND window) {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) return;
  const UniqueKernelHandle token(opened);
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size) ||
      !elevation.TokenIsElevated)
    return;
  (void)ChangeWindowMessageFilterEx(window, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
}

std::optional<TRequest> ReceivedRequest(LPARAM copyData, const std::string& key) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(copyData);
  if (!data || (data->cbData > 0 && !data->lpData)) return std::nullopt;
  // Copied no further than one byte past what any hand-over needs, which is refused all the same.
  const size_t size = std::min<size_t>(data->cbData, kLongestHandOver + 1);
  return ReadHandOver(static_cast<uint32_t>(data->dwData),
                      std::string(static_cast<const char*>(data->lpData), size), key);
}
