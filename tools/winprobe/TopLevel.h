// The probes' way to name the timer's windows: by title, or by handle as 0x....
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// The program's own top-level windows (of its window classes, "TimerLumeva..."; not the application
// window) with this title, or of the class a name class:NAME gives.
std::vector<HWND> TopLevels(const std::wstring& name);
// The first of them, or null.
HWND FindTopLevel(const std::wstring& name);
// A window named on the command line (UTF-8): a title, a handle written 0x..., or class:NAME for the
// first top-level window of a window class; null when not found.
HWND WindowNamed(const std::string& argument);
