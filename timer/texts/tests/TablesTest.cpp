// Every table of every language as the source tree has them (the timer's, the installer's and the
// framework's): no Russian word left untranslated. A language other than Russian and Ukrainian has no
// Cyrillic letter in any text; Ukrainian none of the letters only Russian writes (ы, э, ъ, ё). And each
// language the timer lists has its table in each of the three folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/testsupport/LanguageTables.h"
#include "timer/texts/Languages.h"

namespace {

const char* const kTableFolders[] = {"timer/texts/tables", "installer/texts/tables", "framework/texts/tables"};

// The languages of a folder, by its tables' names ("pt-BR" for pt-BR.txt).
std::vector<std::string> LanguagesIn(const std::string& folder) {
  std::vector<std::string> codes;
  for (const std::string& name : NamesIn(JoinPath(SourceDir(), folder)))
    if (name.size() > 4 && name.ends_with(".txt")) codes.push_back(name.substr(0, name.size() - 4));
  return codes;
}

bool HasRussianOnlyLetter(const std::string& text) {
  for (const char* letter : {"ы", "Ы", "э", "Э", "ъ", "Ъ", "ё", "Ё"})
    if (text.find(letter) != std::string::npos) return true;
  return false;
}

TEST(LanguageTables, NoTextOfAnotherLanguageKeepsARussianWord) {
  size_t checked = 0;
  for (const std::string folder : kTableFolders) {
    for (const std::string& language : LanguagesIn(folder)) {
      if (language == "ru") continue;
      const std::string table = folder + "/" + language + ".txt";
      for (const auto& [key, text] : SourceTable(table)) {
        ++checked;
        if (language == "uk")
          EXPECT_FALSE(HasRussianOnlyLetter(text)) << table << ": " << key << " = " << text;
        else
          EXPECT_FALSE(HasCyrillicLetter(text)) << table << ": " << key << " = " << text;
      }
    }
  }
  EXPECT_GT(checked, 0u) << "no table read";
}

// The helpers themselves, on texts of their own.
TEST(LanguageTables, TheLettersAreFoundWhereverTheyStand) {
  EXPECT_TRUE(HasCyrillicLetter("Über „Timer“ vs Настройки"));
  EXPECT_TRUE(HasCyrillicLetter("ї"));
  EXPECT_FALSE(HasCyrillicLetter("Über „Timer“ vs Einstellungen — Łódź, 日本語, 简体中文"));
  EXPECT_TRUE(HasRussianOnlyLetter("Выход"));
  EXPECT_TRUE(HasRussianOnlyLetter("перейдёт"));
  EXPECT_FALSE(HasRussianOnlyLetter("Вихід, Налаштування, комп’ютер, її"));
}

TEST(LanguageTables, EachLanguageTheTimerListsHasItsTableInEveryFolder) {
  for (const std::string folder : kTableFolders) {
    const std::vector<std::string> languages = LanguagesIn(folder);
    for (const char* language : kLanguages)
      EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end())
          << folder << " has no " << language << ".txt";
  }
}

}  // namespace
