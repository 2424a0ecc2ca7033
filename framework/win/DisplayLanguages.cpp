// The user's display languages: the list Windows keeps from Vista on, else its one language.
#include "DisplayLanguages.h"

#include <windows.h>

#include "LibraryFunction.h"
#include "framework/base/Utf16.h"

namespace {

// Windows before Vista has no list of display languages: its one language, by its ISO names.
std::vector<std::string> DefaultDisplayLanguage() {
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  wchar_t language[16] = L"", country[16] = L"";
  if (!GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, language, 16)) return {};
  (void)GetLocaleInfoW(locale, LOCALE_SISO3166CTRYNAME, country, 16);
  return {WideToUtf8(language) + (country[0] ? "-" + WideToUtf8(country) : "")};
}

}  // namespace

std::vector<std::string> UserDisplayLanguages() {
  using TPreferred = BOOL(WINAPI*)(DWORD, PULONG, PZZWSTR, PULONG);
  const auto preferred =
      LibraryFunction<TPreferred>(GetModuleHandleW(L"kernel32.dll"), "GetUserPreferredUILanguages");
  ULONG count = 0, size = 0;
  if (!preferred || !preferred(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return DefaultDisplayLanguage();
  std::wstring names(size, L'\0');
  if (!preferred(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return DefaultDisplayLanguage();
  std::vector<std::string> languages;
  for (const wchar_t* name = names.c_str(); *name; name += wcslen(name) + 1)
    languages.push_back(WideToUtf8(name));
  return languages;
}
