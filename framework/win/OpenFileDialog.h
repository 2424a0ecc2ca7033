// The system's dialog for choosing a file to open.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

// One line of the dialog's list of file types: "Программы" and "*.exe;*.bat".
struct TFileKind {
  const char* Name;
  const char* Patterns;
};

// Asks the user for an existing file, starting from the current path; the full path chosen, or none when
// the user cancels. The common dialogs' library is loaded at the first use, not imported: a tray program
// rarely shows the dialog, and under Wine the library and the shell it brings cost megabytes of memory.
std::optional<std::string> ChooseFileToOpen(HWND owner, const std::string& current,
                                            std::span<const TFileKind> kinds);
