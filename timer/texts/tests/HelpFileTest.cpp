// The help file the help button opens, by the language in use and the files the program folder holds.
#include <gtest/gtest.h>

#include <set>

#include "timer/texts/HelpFile.h"
#include "timer/texts/Languages.h"

namespace {

// These sets stand for the program folder's contents. The table of cases refers to them without
// copying, so they must outlive it.
const std::set<std::string> kBoth = {kRussianHelpFile, kEnglishHelpFile};
const std::set<std::string> kRussianOnly = {kRussianHelpFile};
const std::set<std::string> kEnglishOnly = {kEnglishHelpFile};
const std::set<std::string> kNeither = {};

// Each name brings its own leading space, so the failure message reads on directly after
// "holding"; an empty folder gives " nothing".
std::string Listed(const std::set<std::string>& folder) {
  std::string names;
  for (const std::string& name : folder) names += " " + name;
  return names.empty() ? " nothing" : names;
}

// The lambda holds the folder by reference, which is enough because HelpFileFor calls it before
// returning.
std::string Opened(std::string_view language, const std::set<std::string>& folder) {
  return HelpFileFor(language, [&](const std::string& name) { return folder.count(name) > 0; });
}

TEST(HelpFile, TheLanguagesOwnFileElseTheOther) {
  struct TCase {
    const char* Language;
    const std::set<std::string>& Folder;
    const char* Opened;
  };
  // For zh-CN with the Russian file alone, the English file is its own and is lacking while the
  // other is there, so ReadMe.chm is opened.
  const TCase cases[] = {
      {"ru", kBoth, "ReadMe.chm"},
      {"en", kBoth, "ReadMe.en.chm"},
      {"de", kBoth, "ReadMe.en.chm"},
      {"pt-BR", kBoth, "ReadMe.en.chm"},
      {"uk", kBoth, "ReadMe.en.chm"},
      {"ru", kEnglishOnly, "ReadMe.en.chm"},
      {"en", kRussianOnly, "ReadMe.chm"},
      {"zh-CN", kRussianOnly, "ReadMe.chm"},
      {"ru", kRussianOnly, "ReadMe.chm"},
      {"ja", kEnglishOnly, "ReadMe.en.chm"},
      // Neither there: the language's own, whose failure to open is as silent as any other.
      {"ru", kNeither, "ReadMe.chm"},
      {"fr", kNeither, "ReadMe.en.chm"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Opened(c.Language, c.Folder), c.Opened)
        << c.Language << " in a folder holding" << Listed(c.Folder);
}

// Ukrainian counts among the others here. The code is made a std::string because comparing two
// char pointers would compare addresses.
TEST(HelpFile, EveryLanguageButRussianReadsTheEnglishHelp) {
  for (const char* language : kLanguages)
    EXPECT_EQ(Opened(language, kBoth), std::string(language) == "ru" ? "ReadMe.chm" : "ReadMe.en.chm")
        << language;
}

}  // namespace
