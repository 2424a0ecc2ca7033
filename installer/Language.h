// The language the installer speaks: the timer's (the settings file's language entry) where the
// installer has that language, else the first of the user's Windows display languages it has, English
// where none is: so a user meets the installer in the language the timer speaks to them.
#pragma once

#include <string>
#include <vector>

// The codes of the languages the installer carries ("ru", "en", ...): Russian built in, the others as
// resources named by their codes.
std::vector<std::string> InstallerLanguages();
// The code to speak, from the timer's language entry (maybe empty) and the user's display languages.
std::string InstallerLanguage(const std::string& timerLanguage,
                              const std::vector<std::string>& displayLanguages);
// The code to speak, as InstallerLanguage chooses it from the settings file and Windows.
std::string ChosenInstallerLanguage();
// From now on every text is looked up in the language's table, then English's, then Russian's.
void UseInstallerLanguage(const std::string& code);
