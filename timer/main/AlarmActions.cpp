// The two alarm actions: ring the sound, or ask the system to shut down.
#include <windows.h>

#include "framework/win/Handles.h"
#include "timer/main/MainWindow.h"

TSystemShutdown SystemShutdown = [](UINT flags) { return ExitWindowsEx(flags, 0) != FALSE; };

// Plays without waiting; a sound still playing goes on, one that has ended starts again.
// Without a sound prepared at start-up (and the power-off option switched off since), the
// system's default alert rings instead, so the alarm is still heard once a second.
void TMainWindow::PlayAlarmSound() {
  if (AlarmPlayer.DeviceID() != 0)
    AlarmPlayer.Play();
  else
    (void)MessageBeep(MB_OK);
}

bool TMainWindow::LocalShutdown(bool shutDown, bool light) {
  HANDLE opened = nullptr;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
    UniqueKernelHandle token(opened);
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
      TOKEN_PRIVILEGES previous{};
      DWORD previousSize = sizeof(previous);
      (void)AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof(previous), &previous,
                                  &previousSize);
    }
  }
  // Failures above are ignored: where there are no access tokens the request is made all the same.
  const UINT flags = (shutDown ? EWX_SHUTDOWN : EWX_REBOOT) | (light ? 0 : EWX_FORCE);
  return SystemShutdown(flags);
}
