// Text at the Windows edge: UTF-8 inside the program, UTF-16 for the W functions,
// the system ANSI code page for the formats fixed as ANSI.
#pragma once

#include <string>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
