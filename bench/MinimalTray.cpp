// The footprint benchmark's baseline: a bare tray program holding only what every start of the timer
// pays for (a hidden window, a tray icon, a one-second timer that draws nothing, "Sound.wav" opened
// after the check for a sound device that the timer makes first, which brings up the audio stack).
#include <windows.h>

// mmsystem.h and shellapi.h need windows.h first.
#include <mmsystem.h>
#include <shellapi.h>

#include <string>

#include "framework/win/Handles.h"

namespace {

constexpr UINT kTrayMessage = WM_APP + 1;

LRESULT CALLBACK MinimalWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER) return 0;
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}

// Beside the program, as the timer opens its own.
std::wstring SoundPath() {
  wchar_t path[MAX_PATH];
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return program.substr(0, program.rfind(L'\\')) + L"\\Sound.wav";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = MinimalWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"FootprintMinimal";
  (void)RegisterClassW(&windowClass);
  UniqueHandle<WindowTraits> window(CreateWindowExW(0, windowClass.lpszClassName, L"Footprint minimal",
                                                    WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                                                    nullptr));

  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = window.get();
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kTrayMessage;
  icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  lstrcpynW(icon.szTip, L"Footprint minimal", ARRAYSIZE(icon.szTip));
  (void)Shell_NotifyIconW(NIM_ADD, &icon);

  (void)SetTimer(window.get(), 1, 1000, nullptr);

  const std::wstring sound = SoundPath();
  MCI_OPEN_PARMSW open{};
  open.lpstrElementName = sound.c_str();
  const bool opened = waveOutGetNumDevs() > 0 && mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT,
                                                                 reinterpret_cast<DWORD_PTR>(&open)) == 0;

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);

  if (opened) (void)mciSendCommandW(open.wDeviceID, MCI_CLOSE, MCI_WAIT, 0);
  (void)Shell_NotifyIconW(NIM_DELETE, &icon);
  return 0;
}
