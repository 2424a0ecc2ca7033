// Which help file the help button opens. The help is written in Russian and in English; every other
// language reads the English one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

inline constexpr const char* kRussianHelpFile = "ReadMe.chm";
inline constexpr const char* kEnglishHelpFile = "ReadMe.en.chm";

// The help file for the language in use; the other one where the program folder lacks it (a copied
// folder, an older installation), since help in the other language beats none.
inline std::string HelpFileFor(std::string_view language,
                               const std::function<bool(const std::string&)>& inProgramFolder) {
  const bool russian = language == "ru";
  const std::string own = russian ? kRussianHelpFile : kEnglishHelpFile;
  const std::string other = russian ? kEnglishHelpFile : kRussianHelpFile;
  return inProgramFolder(own) || !inProgramFolder(other) ? own : other;
}
