// Finding the user's language and taking its table from the program's packed texts.
#include "Language.h"

#include "framework/base/LanguageChoice.h"
#include "framework/texts/Texts.h"
#include "framework/win/DisplayLanguages.h"
#include "framework/win/Resources.h"
#include "timer/resources/ResourceIds.h"
#include "timer/settings/Settings.h"
#include "timer/texts/Languages.h"

namespace {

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
