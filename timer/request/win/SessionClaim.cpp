// The session's claim objects, the hand-over's sending side and its receiving check.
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

// Made by a timer running elevated, the objects may be refused in full to this start: it opens them
// with the least it needs, to wait for the holder's end and to read the key.
HANDLE CreateOrOpenHolder(SECURITY_ATTRIBUTES& attributes, const std::wstring& name, bool& refused) {
  HANDLE holder = CreateMutexW(&attributes, FALSE, name.c_str());
  refused = !holder && GetLastError() == ERROR_ACCESS_DENIED;
  return refused ? OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()) : holder;
}

HANDLE CreateOrOpenKey(SECURITY_ATTRIBUTES& attributes, const std::wstring& name, bool& refused) {
  HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, kKeyLength, name.c_str());
  refused = !mapping && GetLastError() == ERROR_ACCESS_DENIED;
  return refused ? OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()) : mapping;
}

}  // namespace

TClaimObjects ClaimObjects() {
  const std::wstring sid = ProcessUserSid(GetCurrentProcess());
  if (sid.empty()) return {};
  const std::wstring name = L"Local\\TimerLumeva-" + sid;
  // Full access for this user, nothing for anyone else ("P" keeps inherited entries out); and from
  // below medium integrity no reading (the key), writing or waiting (the holder), even by this user
  // and whatever the level of the process that makes them.
  return {name, name + L"-Holder", L"D:P(A;;GA;;;" + sid + L")S:(ML;;NWNRNX;;;ME)"};
}

TSessionClaim::TSessionClaim() {
  const TClaimObjects objects = ClaimObjects();
  if (objects.KeyName.empty()) return;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(objects.Security.c_str(), SDDL_REVISION_1,
                                                            &descriptor, nullptr))
    return;
  UniqueLocalMemory ownedDescriptor(descriptor);
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  bool holderRefused = false, keyRefused = false;
  holder_.reset(CreateOrOpenHolder(attributes, objects.HolderName, holderRefused));
  mapping_.reset(CreateOrOpenKey(attributes, objects.KeyName, keyRefused));
  if (mapping_) {
    const DWORD access = keyRefused ? FILE_MAP_READ : FILE_MAP_READ | FILE_MAP_WRITE;
    view_.reset(MapViewOfFile(mapping_.get(), access, 0, 0, kKeyLength));
    writable_ = view_ && !keyRefused;
  }
  // Objects this start may not make its own are another's, who holds them or did.
  if (!TakeOver()) heldElsewhere_ = heldElsewhere_ || holderRefused || keyRefused;
}

TSessionClaim::~TSessionClaim() {
  if (holds_) (void)ReleaseMutex(holder_.get());
}

std::string TSessionClaim::Key() const {
  if (!view_) return "";
  const std::string key(static_cast<const char*>(view_.get()), kKeyLength);
  return key.find('\0') == std::string::npos ? key : "";
}

bool TSessionClaim::TakeOver() {
  if (holds_) return true;
  if (!holder_ || !writable_) return false;
  // Free, or abandoned by a holder that ended without letting it go (a crash): this thread's now.
  const DWORD wait = WaitForSingleObject(holder_.get(), 0);
  heldElsewhere_ = wait == WAIT_TIMEOUT;
  if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) return false;
  // The system's random generator that the C runtime's rand_s uses too. Not BCryptGenRandom: under Wine,
  // loading bcrypt.dll brings in a TLS library of about 2 MiB that every start would pay for.
  THandOverKeyBytes bytes;
  if (!RtlGenRandom(bytes.data(), static_cast<ULONG>(bytes.size()))) {
    (void)ReleaseMutex(holder_.get());
    return false;
  }
  const std::string key = HandOverKey(bytes);
  CopyMemory(view_.get(), key.data(), kKeyLength);
  holds_ = true;
  return true;
}

THandOverResult HandOverToRunningTimer(TSessionClaim& claim, const TRequest& request,
                                       const std::wstring& windowClass, DWORD waitMilliseconds) {
  const ULONGLONG deadline = GetTickCount64() + waitMilliseconds;
  for (;;) {
    if (claim.TakeOver()) return THandOverResult::HolderEnded;
    const std::string key = claim.Key();
    if (HWND window = key.empty() ? nullptr : FindTimerWindow(windowClass)) {
      DWORD pid = 0;
      (void)GetWindowThreadProcessId(window, &pid);
      // A start from the user's own click may bring the running timer's window to the front.
      (void)AllowSetForegroundWindow(pid);
      std::string message = HandOverMessage(key, request);
      COPYDATASTRUCT data{kHandOverTag, static_cast<DWORD>(message.size()), message.data()};
      DWORD_PTR accepted = FALSE;
      // No longer than the whole wait: the caller tells a user who waits.
      const ULONGLONG now = GetTickCount64();
      const UINT timeout = static_cast<UINT>(deadline > now ? deadline - now : 1);
      if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                              SMTO_ABORTIFHUNG | SMTO_BLOCK, timeout, &accepted))
        return accepted ? THandOverResult::Accepted : THandOverResult::Refused;
    }
    if (GetTickCount64() >= deadline) return THandOverResult::NotAnswering;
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
