// The language the timer speaks: the settings window's choice (Misc "Language"), else the first of the
// user's Windows display languages that the timer has, English where none is.
#pragma once

#include <string>
#include <vector>

#include "framework/base/TextTable.h"

class TIniFile;

// The code of the language to speak (one of kLanguages).
std::string ChosenLanguage(const TIniFile& file);
// From now on every text is looked up in the language's table, then English's, then Russian's.
void UseLanguage(const std::string& code);
// The code of the language in use: the last one given to UseLanguage, Russian before any.
const std::string& CurrentLanguage();
// The language's table as the program carries it (Russian's built in, the others packed); empty for a
// language it has none of.
TTextMap LanguageTable(const std::string& code);
