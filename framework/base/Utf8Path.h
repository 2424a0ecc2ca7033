// Opening files by UTF-8 path on every platform.
#pragma once

#include <cstdio>
#include <string>

// UTF-8 to UTF-16 without the platform's help (portable code sees no windows.h).
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

// fopen for a UTF-8 path; on Windows through the wide CRT call so any name works.
FILE* OpenFileUtf8(const std::string& path, const char* mode);
