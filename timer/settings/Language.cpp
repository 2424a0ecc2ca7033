// Finding the user's language and taking its table from the program's packed texts.
#include "Language.h"

#include <windows.h>

#include "framework/base/LanguageChoice.h"
#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"
#include "framework/win/Resources.h"
#include "timer/resources/ResourceIds.h"
#include "timer/settings/Settings.h"
#include "timer/texts/Languages.h"

namespace {

// Windows before Vista has no list of display languages: its one language, by its ISO names.
std::vector<std::string> DefaultDisplayLanguage() {
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  wchar_t language[16] = L"", country[16] = L"";
  if (!GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, language, 16)) return {};
  (void)GetLocaleInfoW(locale, LOCALE_SISO3166CTRYNAME, country, 16);
  return {WideToUtf8(language) + (country[0] ? "-" + WideToUtf8(country) : "")};
}

// Russian until the program chooses: its tables are built in.
std::string& LanguageInUse() {
  static std::string code = "ru";
  return code;
}

TTextMap PackedTable(const std::string& code) {
  const std::vector<uint8_t> bytes = ProgramResourceFile(IDR_TEXTS, code + ".txt");
  return ReadTextTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).Texts;
}

}  // namespace

std::vector<std::string> UserDisplayLanguages() {
  using TPreferred = BOOL(WINAPI*)(DWORD, PULONG, PZZWSTR, PULONG);
  const auto preferred = reinterpret_cast<TPreferred>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetUserPreferredUILanguages")));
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

std::string ChosenLanguage(const TIniFile& file) {
  const std::string chosen = ReadSetting(file, Setting::Language);
  for (const char* code : kLanguages)
    if (chosen == code) return code;
  return ChooseLanguage(UserDisplayLanguages(), kLanguages);
}

void UseLanguage(const std::string& code) {
  LanguageInUse() = code;
  if (code == "ru") return SetLanguageTables({}, {});
  SetLanguageTables(PackedTable(code), code == "en" ? TTextMap{} : PackedTable("en"));
}

TTextMap LanguageTable(const std::string& code) {
  return code == "ru" ? ReadTextTable(kBuiltInTexts).Texts : PackedTable(code);
}

const std::string& CurrentLanguage() { return LanguageInUse(); }
