// The user's keyboard and mouse for in-process tests of the system's controls: keys posted where the
// focus is and handled through the application's message loop, as the keyboard sends them; clicks sent to
// a control's window; and what the control shows on the screen.
#pragma once

#include <windows.h>

#include <string>

#include "framework/win/Application.h"
#include "framework/win/Dib.h"
#include "framework/win/WinControl.h"

// A key-up message: released, and down before.
inline constexpr LPARAM kKeyReleased = static_cast<LPARAM>(0xC0000001u);

// A key pressed and released where the keyboard focus is; the message loop's TranslateMessage makes
// its character, as for the keyboard's own.
inline void PressKey(TApplication& app, WPARAM key) {
  (void)PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
  (void)PostMessageW(GetFocus(), WM_KEYUP, key, kKeyReleased);
  app.ProcessMessages();
}

// Characters typed where the keyboard focus is.
inline void TypeText(TApplication& app, const std::wstring& text) {
  for (wchar_t c : text) (void)PostMessageW(GetFocus(), WM_CHAR, c, 1);
  app.ProcessMessages();
}

// A left click inside a control's window, as the mouse makes it.
inline void ClickWindow(TWinControl& control, int x = 5, int y = 5) {
  (void)SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  (void)SendMessageW(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Whether any pixel of the control's client area, as the screen shows it, has the colour.
inline bool ShowsColour(TWinControl& control, COLORREF colour) {
  HWND window = control.Handle();
  (void)RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  TDib copy(client.right, client.bottom);
  const WindowDc screen(window);
  (void)BitBlt(copy.Dc(), 0, 0, client.right, client.bottom, screen.get(), 0, 0, SRCCOPY);
  GdiFlush();
  const uint32_t wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int y = 0; y < copy.Height(); ++y)
    for (int x = 0; x < copy.Width(); ++x)
      if ((copy.At(x, y) & 0xFFFFFF) == wanted) return true;
  return false;
}
