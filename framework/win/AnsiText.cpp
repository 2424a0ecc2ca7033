// Conversions through the system's code pages.
#include "AnsiText.h"

#include <windows.h>

namespace {

// Converts text between UTF-8 and a system code page by way of UTF-16, with an empty text giving
// an empty result.
std::wstring ToWide(UINT codePage, const std::string& text) {
  // The system call fails for a length of 0, so an empty text is answered beforehand.
  if (text.empty()) return {};
  // The first call has no buffer and returns only the length needed; the second fills a string of
  // that size. As the length is passed explicitly, no terminator is counted.
  const int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string FromWide(UINT codePage, const std::wstring& text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}

}  // namespace

std::string Utf8ToAnsi(const std::string& utf8) { return FromWide(CP_ACP, Utf8ToWide(utf8)); }
std::string AnsiToUtf8(const std::string& ansi) { return CodePageToUtf8(CP_ACP, ansi); }

std::string CodePageToUtf8(unsigned codePage, const std::string& text) {
  return WideToUtf8(ToWide(codePage, text));
}

bool SystemHasCodePage(unsigned codePage) { return IsValidCodePage(codePage) != FALSE; }

bool FitsAnsiCodePage(const std::string& utf8) { return AnsiToUtf8(Utf8ToAnsi(utf8)) == utf8; }
