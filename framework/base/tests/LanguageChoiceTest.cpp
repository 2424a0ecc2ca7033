// Which of the program's languages a user's display languages choose.
#include <gtest/gtest.h>

#include "framework/base/LanguageChoice.h"

namespace {

// Offers ChooseLanguage this fixed list with various preferences and expects the first preference
// that has a match, or en when none has.
constexpr const char* kAvailable[] = {"ru", "en", "uk", "de", "fr", "es", "pt-BR", "pl", "zh-CN", "ja"};

TEST(LanguageChoice, TheFirstLanguageTheProgramHasEnglishWhereNone) {
  // A region may fall back to another of the same language, as pt-PT takes pt-BR, but zh-TW and
  // zh-Hant-HK do not take zh-CN.
  struct Case {
    std::vector<std::string> preferred;
    const char* chosen;
  } cases[] = {
      {{"ru-RU"}, "ru"},
      {{"de-DE"}, "de"},
      {{"de-AT"}, "de"},
      {{"DE-ch"}, "de"},
      {{"pt-BR"}, "pt-BR"},
      {{"pt-PT"}, "pt-BR"},
      {{"zh-CN"}, "zh-CN"},
      {{"zh-Hans-CN"}, "zh-CN"},
      {{"zh-SG"}, "zh-CN"},
      {{"zh-TW"}, "en"},
      {{"zh-Hant-HK", "ja-JP"}, "ja"},
      {{"nl-NL", "fr-BE", "de-DE"}, "fr"},
      {{"nl-NL", "sv-SE"}, "en"},
      {{"en-GB"}, "en"},
      {{}, "en"},
      {{"uk-UA", "ru-RU"}, "uk"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseLanguage(c.preferred, kAvailable), c.chosen)
        << (c.preferred.empty() ? "" : c.preferred[0]);
}

}  // namespace
