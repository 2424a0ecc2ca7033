// Choosing the installer's language and taking its table from the program's resources.
#include "Language.h"

#include "contract/Contract.h"
#include "framework/base/Convert.h"
#include "framework/base/LanguageChoice.h"
#include "framework/texts/Texts.h"
#include "framework/win/DisplayLanguages.h"
#include "framework/win/IniFile.h"
#include "framework/win/Resources.h"

namespace {

TTextMap ResourceTable(const std::string& code) {
  // The text view reads the resource's bytes in place, with the length taken from the span, so no
  // terminating null is needed.
  const std::span<const uint8_t> bytes = ProgramResource(code);
  return ReadTextTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).Texts;
}

}  // namespace

std::vector<std::string> InstallerLanguages() {
  std::vector<std::string> codes{"ru"};
  // Folded here because InstallerLanguage folds the timer's entry too and then compares for plain
  // equality.
  for (const std::string& name : ProgramResourceNames()) codes.push_back(FoldAsciiCase(name));
  return codes;
}

std::string InstallerLanguage(const std::string& timerLanguage,
                              const std::vector<std::string>& displayLanguages) {
  const std::vector<std::string> languages = InstallerLanguages();
  // The whole code has to match: an entry "en-US" does not select "en" here. Without a match, the
  // display languages decide.
  for (const std::string& code : languages)
    if (FoldAsciiCase(timerLanguage) == code) return code;
  // These pointers borrow the strings in languages, which must stay unchanged until ChooseLanguage
  // has returned.
  std::vector<const char*> available;
  for (const std::string& code : languages) available.push_back(code.c_str());
  return ChooseLanguage(displayLanguages, available);
}

std::string ChosenInstallerLanguage() {
  const TIniFile settings(kSettingsFileName);
  return InstallerLanguage(settings.ReadString(kLanguageSection, kLanguageKey, ""), UserDisplayLanguages());
}

void UseInstallerLanguage(const std::string& code) {
  // Russian is built in and the last resort of every lookup, so both tables stay empty.
  if (code == "ru") return SetLanguageTables({}, {});
  // First the language's own table, then English as the fallback. For "en" the fallback is empty,
  // since the first table is already the English one.
  SetLanguageTables(ResourceTable(code), code == "en" ? TTextMap{} : ResourceTable("en"));
}
