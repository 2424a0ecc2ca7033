// The library search set to the system folder.
#include "DllSearch.h"

#include <windows.h>

#include "LibraryFunction.h"

void LoadLibrariesFromSystemFolderOnly() {
  // Taken at run time: older import libraries lack the call, and older systems the function.
  using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
  const auto setDirectories = LibraryFunction<TSetDefaultDllDirectories>(GetModuleHandleW(L"kernel32.dll"),
                                                                         "SetDefaultDllDirectories");
  if (setDirectories) (void)setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
