// ole32 and oleaut32 loaded at first use.
#include "ShellObjects.h"

#include "framework/base/Utf16.h"
#include "framework/win/LibraryFunction.h"

const TComLibrary* ComLibrary() {
  // Initialised by the first call only, even with several threads. A failure is kept as well:
  // later calls return null without trying again.
  static const TComLibrary* const loaded = []() -> const TComLibrary* {
    static TComLibrary library;
    // Loaded for the rest of the run: the installer ends soon after.
    const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    // The chain stops at the first function not found. The table may then be partly filled, but
    // null is returned, so no caller sees it.
    const bool complete = FindLibraryFunction(ole32, "CoInitializeEx", library.CoInitializeEx) &&
                          FindLibraryFunction(ole32, "CoUninitialize", library.CoUninitialize) &&
                          FindLibraryFunction(ole32, "CoCreateInstance", library.CoCreateInstance) &&
                          FindLibraryFunction(oleaut32, "SysAllocStringLen", library.SysAllocStringLen) &&
                          FindLibraryFunction(oleaut32, "SysFreeString", library.SysFreeString);
    return complete ? &library : nullptr;
  }();
  return loaded;
}

// An apartment this thread had already entered the same way also counts as success and needs its
// own CoUninitialize. A thread already in the other mode makes the call fail, and then the
// destructor must not leave.
TComApartment::TComApartment(const TComLibrary& library)
    : library_(library), entered_(SUCCEEDED(library.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

TComApartment::~TComApartment() {
  if (entered_) library_.CoUninitialize();
}

TComString::TComString(const TComLibrary& library, const std::string& text)
    : library_(library), text_(nullptr) {
  const std::wstring wide = Utf8ToWide(text);
  // The length is passed, so the text is not cut at an embedded null. When the allocation fails,
  // text_ is null, which SysFreeString accepts.
  text_ = library.SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

TComString::~TComString() { library_.SysFreeString(text_); }
