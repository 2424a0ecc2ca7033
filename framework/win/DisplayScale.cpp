// Per-monitor awareness and the monitor's scale, through functions that only newer Windows has: they
// are looked up, not imported, so that the program still starts where they are missing.
#include "DisplayScale.h"

#include "Handles.h"
#include "LibraryFunction.h"

namespace {

// A function of the already loaded user32; nullptr where this Windows has none.
template <typename Function>
Function User32Function(const char* name) {
  return LibraryFunction<Function>(GetModuleHandleW(L"user32.dll"), name);
}

// The awareness contexts are fixed handle values (Windows 10, 1607 on).
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

}  // namespace

void DeclareDpiAwareness() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  using SetAware = BOOL(WINAPI*)();
  if (const auto setContext = User32Function<SetContext>("SetProcessDpiAwarenessContext")) {
    if (setContext(kPerMonitorAwareV2) || setContext(kPerMonitorAware)) return;
    // Refused also when the manifest has set it already: then the system's own scale is what stays.
    if (GetLastError() == ERROR_ACCESS_DENIED) return;
  }
  if (const auto setAware = User32Function<SetAware>("SetProcessDPIAware")) (void)setAware();
}

int WindowDpi(HWND window) {
  using GetForWindow = UINT(WINAPI*)(HWND);
  if (const auto getForWindow = User32Function<GetForWindow>("GetDpiForWindow"))
    if (const UINT dpi = getForWindow(window)) return static_cast<int>(dpi);
  WindowDc screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

RECT ScaleRect(const RECT& r, int factor) {
  const TRect scaled = ScaleRect(TRect{r.left, r.top, r.right, r.bottom}, factor);
  return {scaled.Left, scaled.Top, scaled.Right, scaled.Bottom};
}
