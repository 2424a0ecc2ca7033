// The one rule for names that must never become a file name on Windows.
#pragma once

#include <string_view>

// True for a bare name that must never be used as a file name: empty, "." or "..", containing a
// character Windows refuses in file names (\ / : * ? " < > | and the control characters), ending in a
// dot or blank (Windows would silently strip those), or a device name (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9, CONIN$, CONOUT$) with or without an extension.
bool IsUnsafeFileName(std::string_view bareName);
// The same rule on the name as the system is given it, in UTF-16.
bool IsUnsafeFileName(std::wstring_view bareName);
