// The one way a window of ours is registered, made and dispatched: its object is found through the
// creation data, and no exception of a handler crosses into Windows.
#pragma once

#include <windows.h>

#include <string>

#include "framework/base/Exceptions.h"

// A system call failed; the text carries the system's code and message.
class EOSError : public Exception {
 public:
  using Exception::Exception;
};

// Raises EOSError for the calling thread's last system error.
[[noreturn]] void RaiseLastOSError();

// What a window object receives: every message of its window from WM_NCCREATE until WM_NCDESTROY.
class TWindowTarget {
 public:
  virtual LRESULT WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~TWindowTarget() = default;
};

// A class of our windows; all of them share the one window procedure.
struct TWindowClass {
  const wchar_t* Name;
  HICON Icon = nullptr;
  HCURSOR Cursor = nullptr;
  HBRUSH Background = nullptr;
};

// Registers the class the first time it is asked for; raises EOSError when the system refuses, and
// asks again the next time.
void RegisterWindowClass(const TWindowClass& windowClass);

struct TWindowPlacement {
  DWORD ExStyle = 0;
  DWORD Style = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND Parent = nullptr;
};

// Registers the class when needed and creates a window of it for target; raises EOSError when either fails.
HWND CreateTargetWindow(TWindowTarget& target, const TWindowClass& windowClass, const std::wstring& caption,
                        const TWindowPlacement& placement);

// Shows an error that escaped a handler; installed by the application object.
void ReportHandlerError(const std::exception& error);
