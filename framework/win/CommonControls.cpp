#include "CommonControls.h"

#include <windows.h>

// commctrl.h needs windows.h first.
#include <commctrl.h>

void LoadCommonControls() {
  using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  static const bool loaded = [] {
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    const FARPROC address = library ? GetProcAddress(library, "InitCommonControlsEx") : nullptr;
    if (!address) return false;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    // Through the one function type that converts to any other without a warning.
    return reinterpret_cast<InitFunction>(reinterpret_cast<void (*)()>(address))(&classes) != FALSE;
  }();
  (void)loaded;
}
