// Loads oleacc, ole32 and oleaut32 on demand and enters the UI thread into an apartment.
#include "AccessibilityLibrary.h"

#include "AnsiText.h"
#include "LibraryFunction.h"

const TAccessibilityLibrary* AccessibilityLibrary() {
  static const TAccessibilityLibrary* const loaded = []() -> const TAccessibilityLibrary* {
    static TAccessibilityLibrary library;
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    const bool complete =
        FindLibraryFunction(oleacc, "LresultFromObject", library.LresultFromObject) &&
        FindLibraryFunction(oleacc, "AccessibleObjectFromWindow", library.AccessibleObjectFromWindow) &&
        FindLibraryFunction(oleaut32, "SysAllocStringLen", library.SysAllocStringLen);
    decltype(&CoInitializeEx) coInitializeEx;
    if (!complete || !FindLibraryFunction(ole32, "CoInitializeEx", coInitializeEx)) return nullptr;
    // The apartment lasts as long as the thread: objects handed out may be released by COM until the
    // last window is gone. A thread already in another apartment (RPC_E_CHANGED_MODE) marshals as well.
    (void)coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return &library;
  }();
  return loaded;
}

BSTR AllocAccessibleString(const TAccessibilityLibrary& library, std::string_view text) {
  if (text.empty()) return nullptr;
  const std::wstring wide = Utf8ToWide(std::string(text));
  return library.SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}
