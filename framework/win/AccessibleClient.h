// What a client of an accessible object passes and reads: child ids, and texts as UTF-8. For the
// programs that read the windows as a screen reader does (the probe, the tests).
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

#include "framework/base/Utf16.h"

inline VARIANT ChildId(long id) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// One of the object's texts of a child; "?" when the call failed.
inline std::string ReadAccessibleText(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*),
                                      IAccessible* object, long id) {
  BSTR text = nullptr;
  if (FAILED((object->*getter)(ChildId(id), &text))) return "?";
  std::string utf8 = text ? WideToUtf8(std::wstring(text, SysStringLen(text))) : "";
  SysFreeString(text);
  return utf8;
}
