// Text at the Windows edge: UTF-8 inside the program, UTF-16 for the W functions (the codec of
// framework/base), the system ANSI code page for the formats fixed as ANSI, and a code page a file
// declares for itself.
#pragma once

#include <string>

#include "framework/base/Utf16.h"

std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
// Text in the given code page to UTF-8; code page 0 (CP_ACP) is the system's ANSI one. Bytes that are
// no character of it come out as the system's replacement.
std::string CodePageToUtf8(unsigned codePage, const std::string& text);
// Whether the system has the code page to convert from (IsValidCodePage).
bool SystemHasCodePage(unsigned codePage);
// True when the text comes back unchanged from the ANSI code page: no character is replaced by '?' or
// by a look-alike on the way there.
bool FitsAnsiCodePage(const std::string& utf8);
