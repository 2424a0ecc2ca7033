// A function of a library the program loads when it first needs it rather than imports: null where the
// library is not loaded or lacks it.
#pragma once

#include <windows.h>

template <typename Function>
Function LibraryFunction(HMODULE library, const char* name) {
  const FARPROC address = library ? GetProcAddress(library, name) : nullptr;
  // Through the one function type that converts to any other without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// Sets the function and says whether the library has it.
template <typename Function>
bool FindLibraryFunction(HMODULE library, const char* name, Function& function) {
  function = LibraryFunction<Function>(library, name);
  return function != nullptr;
}
