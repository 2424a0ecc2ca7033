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

std::vector<std::string> PackedLines(const std::string& name) {
  const std::vector<uint8_t> bytes = ProgramResourceFile(IDR_TEXTS, name);
  std::vector<std::string> lines(1);
  for (const uint8_t byte : bytes) {
    if (byte == '\n')
      lines.emplace_back();
    else
      lines.back() += static_cast<char>(byte);
  }
  return lines;
}

// A packed language holds its texts one a line, as its table writes them, in the order of the keys the
// archive holds once ("keys.txt"): given their keys again, they read as the table would.
TTextMap PackedTable(const std::string& code) {
  const std::vector<std::string> keys = PackedLines("keys.txt"), texts = PackedLines(code + ".txt");
  std::string table;
  for (size_t i = 0; i < keys.size() && i < texts.size(); ++i)
    if (!keys[i].empty()) table += keys[i] + " = " + texts[i] + "\n";
  return ReadTextTable(table).Texts;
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
