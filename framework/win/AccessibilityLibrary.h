// The system's accessibility and COM functions, loaded with the first client's question.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string_view>

// The functions an accessible object needs. The libraries behind them are loaded the first time a
// screen reader asks a window for its object, not with the program: under Wine they would otherwise
// make up much of a tray program's memory. They stay loaded for the objects handed out.
struct TAccessibilityLibrary {
  decltype(&LresultFromObject) LresultFromObject;
  decltype(&AccessibleObjectFromWindow) AccessibleObjectFromWindow;
  decltype(&SysAllocStringLen) SysAllocStringLen;
};

// Loads the libraries and enters the calling thread into a COM apartment, once: the objects are
// handed to clients by marshalling, which needs one. Null when a library or function is missing.
const TAccessibilityLibrary* AccessibilityLibrary();

// A UTF-8 text as a BSTR that the caller (COM, or the client) frees; null for an empty text.
BSTR AllocAccessibleString(const TAccessibilityLibrary& library, std::string_view text);
