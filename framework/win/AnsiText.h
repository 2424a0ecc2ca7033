// Text at the Windows edge: UTF-8 inside the program, UTF-16 for the W functions (the codec of
// framework/base), the system ANSI code page for the formats fixed as ANSI.
#pragma once

#include <string>

#include "framework/base/Utf16.h"

std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
// True when the text comes back unchanged from the ANSI code page: no character is replaced by '?' or
// by a look-alike on the way there.
bool FitsAnsiCodePage(const std::string& utf8);
