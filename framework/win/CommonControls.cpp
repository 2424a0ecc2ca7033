/*
 * Loads comctl32.dll and registers its ICC_WIN95_CLASSES window classes on the first call; the
 * result is kept in a static, so later calls do nothing, even after a failure.
 */
#include "CommonControls.h"

#include <windows.h>

// commctrl.h needs windows.h first.
#include <commctrl.h>

#include "LibraryFunction.h"

void LoadCommonControls() {
  using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  static const bool loaded = [] {
    const auto init = LibraryFunction<InitFunction>(LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx");
    if (!init) return false;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    return init(&classes) != FALSE;
  }();
  (void)loaded;
}
