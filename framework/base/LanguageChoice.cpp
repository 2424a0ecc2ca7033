// Matching the user's display languages to the program's tables.
#include "LanguageChoice.h"

#include "framework/base/Convert.h"

namespace {

std::string Primary(const std::string& tag) { return tag.substr(0, tag.find('-')); }

// Traditional Chinese (Taiwan, Hong Kong, Macao, or said by its script) is not simplified Chinese.
bool TraditionalChinese(const std::string& folded) {
  for (const char* mark : {"-hant", "-tw", "-hk", "-mo"})
    if (folded.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           std::span<const char* const> available) {
  for (const std::string& tag : preferred) {
    const std::string folded = FoldAsciiCase(tag);
    for (const char* code : available)
      if (folded == FoldAsciiCase(code)) return code;
    if (Primary(folded) == "zh" && TraditionalChinese(folded)) continue;
    for (const char* code : available)
      if (Primary(folded) == Primary(FoldAsciiCase(code))) return code;
  }
  return "en";
}
