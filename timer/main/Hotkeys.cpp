// The global hotkeys: registered with the system from the settings file, each giving the command the
// tray menu, the switch or the keys give. A combination the system refuses (another program holds it) is
// remembered for the settings window to show beside its field; nothing is said at start-up.
#include <windows.h>

#include "framework/win/LibraryFunction.h"
#include "timer/app/Translations.h"
#include "timer/main/MainWindow.h"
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

void TMainWindow::TakeHotkeys() {
  ReleaseHotkeys();
  for (size_t i = 0; i < kHotkeyActions.size(); ++i) {
    const THotkey hotkey = ReadHotkey(SettingsFile, kHotkeyActions[i]);
    if (!hotkey.Set()) continue;
    hotkeyTaken_[i] =
        RegisterHotKey(Handle(), HotkeyId(i), SystemModifiers(hotkey.Modifiers), hotkey.Key) != FALSE;
    hotkeyRefused_[i] = !hotkeyTaken_[i];
  }
}

void TMainWindow::ReleaseHotkeys() {
  for (size_t i = 0; i < kHotkeyActions.size(); ++i) {
    if (hotkeyTaken_[i]) (void)UnregisterHotKey(Handle(), HotkeyId(i));
    hotkeyTaken_[i] = hotkeyRefused_[i] = false;
  }
}

bool TMainWindow::HotkeyRefused(THotkeyAction action) const {
  for (size_t i = 0; i < kHotkeyActions.size(); ++i)
    if (kHotkeyActions[i] == action) return hotkeyRefused_[i];
  return false;
}

void TMainWindow::WatchSessionChanges() {
  if (const TSessionNotification watch = SessionFunction("WTSRegisterSessionNotification"))
    (void)watch(Handle(), kThisSessionOnly);
}

void TMainWindow::StopWatchingSessionChanges() {
  using TUnwatch = BOOL(WINAPI*)(HWND);
  if (const TSessionNotification unwatch = SessionFunction("WTSUnRegisterSessionNotification"))
    (void)reinterpret_cast<TUnwatch>(reinterpret_cast<void (*)()>(unwatch))(Handle());
}

void TMainWindow::RunHotkeyAction(THotkeyAction action) {
  if (const std::optional<TCommand> command =
          CommandForHotkey(action, view_.Running, ReadPresets(SettingsFile)))
    OnCommand(*command);
}

void TMainWindow::WMHotkey(TMessage& message) {
  const WPARAM id = message.WParam;
  if (id >= 1 && id <= kHotkeyActions.size()) RunHotkeyAction(kHotkeyActions[id - 1]);
}

// Another user's session in between may have taken a combination, or the system may have dropped ours.
void TMainWindow::WMSessionChange(TMessage& message) {
  constexpr WPARAM kLogon = 5, kUnlock = 8;  // WTS_SESSION_LOGON, WTS_SESSION_UNLOCK
  if (message.WParam == kLogon || message.WParam == kUnlock) TakeHotkeys();
}
