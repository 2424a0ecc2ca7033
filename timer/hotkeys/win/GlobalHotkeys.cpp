#include "GlobalHotkeys.h"

#include <windows.h>

#include <utility>

#include "framework/win/LibraryFunction.h"
#include "timer/app/Translations.h"
#include "timer/settings/HotkeySettings.h"
#include "timer/settings/PresetSettings.h"

namespace {

// The system's ids of our hotkeys are 1 to 5, in the order of kHotkeyActions.
int HotkeyId(size_t index) { return static_cast<int>(index) + 1; }

UINT SystemModifiers(uint32_t modifiers) {
  return ((modifiers & kHotkeyCtrl) ? MOD_CONTROL : 0u) | ((modifiers & kHotkeyAlt) ? MOD_ALT : 0u) |
         ((modifiers & kHotkeyShift) ? MOD_SHIFT : 0u) | ((modifiers & kHotkeyWin) ? MOD_WIN : 0u) |
         // A held combination is one press: the switch must not flicker with the keyboard's repeat.
         MOD_NOREPEAT;
}

// The session's logons and unlocks are told only to a window that asks (wtsapi32, loaded at run time,
// not imported: the program's imports stay what they were).
using TSessionNotification = BOOL(WINAPI*)(HWND, DWORD);
TSessionNotification SessionFunction(const char* name) {
  static const HMODULE library = LoadLibraryW(L"wtsapi32.dll");
  return LibraryFunction<TSessionNotification>(library, name);
}

constexpr DWORD kThisSessionOnly = 0;  // NOTIFY_FOR_THIS_SESSION

}  // namespace

TGlobalHotkeys::TGlobalHotkeys(TForm& window, TIniFile& settings, std::function<bool()> running,
                               TCommandHandler onCommand)
    : window_(window), settings_(settings), running_(std::move(running)), onCommand_(std::move(onCommand)) {
  window_.BindMessage(WM_HOTKEY, [this](TMessage& message) { Pressed(message); });
  window_.BindMessage(WM_WTSSESSION_CHANGE, [this](TMessage& message) { SessionChanged(message); });
  TakeHotkeys();
  if (const TSessionNotification watch = SessionFunction("WTSRegisterSessionNotification"))
    (void)watch(window_.Handle(), kThisSessionOnly);
}

TGlobalHotkeys::~TGlobalHotkeys() {
  ReleaseHotkeys();
  using TUnwatch = BOOL(WINAPI*)(HWND);
  if (const TSessionNotification unwatch = SessionFunction("WTSUnRegisterSessionNotification"))
    (void)reinterpret_cast<TUnwatch>(reinterpret_cast<void (*)()>(unwatch))(window_.Handle());
  window_.BindMessage(WM_HOTKEY, nullptr);
  window_.BindMessage(WM_WTSSESSION_CHANGE, nullptr);
}

void TGlobalHotkeys::TakeHotkeys() {
  ReleaseHotkeys();
  for (size_t i = 0; i < kHotkeyActions.size(); ++i) {
    const THotkey hotkey = ReadHotkey(settings_, kHotkeyActions[i]);
    if (!hotkey.Set()) continue;
    taken_[i] =
        RegisterHotKey(window_.Handle(), HotkeyId(i), SystemModifiers(hotkey.Modifiers), hotkey.Key) != FALSE;
    refused_[i] = !taken_[i];
  }
}

void TGlobalHotkeys::ReleaseHotkeys() {
  for (size_t i = 0; i < kHotkeyActions.size(); ++i) {
    if (taken_[i]) (void)UnregisterHotKey(window_.Handle(), HotkeyId(i));
    taken_[i] = refused_[i] = false;
  }
}

bool TGlobalHotkeys::HotkeyRefused(THotkeyAction action) const {
  for (size_t i = 0; i < kHotkeyActions.size(); ++i)
    if (kHotkeyActions[i] == action) return refused_[i];
  return false;
}

void TGlobalHotkeys::Pressed(TMessage& message) {
  const WPARAM id = message.WParam;
  if (id < 1 || id > kHotkeyActions.size()) return;
  if (const std::optional<TCommand> command =
          CommandForHotkey(kHotkeyActions[id - 1], running_(), ReadPresets(settings_)))
    onCommand_(*command);
}

// Another user's session in between may have taken a combination, or the system may have dropped ours.
void TGlobalHotkeys::SessionChanged(TMessage& message) {
  constexpr WPARAM kLogon = 5, kUnlock = 8;  // WTS_SESSION_LOGON, WTS_SESSION_UNLOCK
  if (message.WParam == kLogon || message.WParam == kUnlock) TakeHotkeys();
}
