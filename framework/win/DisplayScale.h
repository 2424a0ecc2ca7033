// The display scale on Windows: the process's per-monitor awareness and each window's factor.
#pragma once

#include <windows.h>

#include "framework/base/DisplayScale.h"

// Asks Windows to leave the scaling of every window to the program: per-monitor (version 2, else 1),
// else the system's scale. The manifest asks for the same; this serves systems that do not read it.
void DeclareDpiAwareness();

// The dots per inch of the monitor a window is on (the system's scale where Windows cannot tell).
int WindowDpi(HWND window);

// A rectangle of a window's logical pixels in its screen pixels at that factor.
RECT ScaleRect(const RECT& rect, int factor);
