// The one UTF-8/UTF-16 codec: text is UTF-8 inside the program and UTF-16 for the system's W functions.
#pragma once

#include <string>

// Malformed UTF-8 becomes U+FFFD; an unpaired surrogate is written as its own code point.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);
