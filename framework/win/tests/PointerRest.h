// Resting the mouse pointer on a window, as a user does before a tooltip shows.
#pragma once

#include <windows.h>

#include <string>

#include "framework/win/Application.h"
#include "framework/win/Form.h"

// Rests the pointer at a client point of the window, as the mouse does, and waits up to 3 s for one
// of the form's tooltips; its text, or "" when none showed.
inline std::string RestPointerAt(HWND window, POINT point, TApplication& app, const TForm& form) {
  POINT screen = point;
  ClientToScreen(window, &screen);
  (void)SetCursorPos(screen.x, screen.y);
  (void)SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  const DWORD until = GetTickCount() + 3000;
  while (static_cast<int>(until - GetTickCount()) > 0) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
    if (std::string text = form.Hints().CurrentText(); !text.empty()) return text;
  }
  return "";
}
