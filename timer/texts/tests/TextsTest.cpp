// The order the tables answer in: the chosen language, English, then the Russian built in.
#include <gtest/gtest.h>

#include "framework/texts/Texts.h"

namespace {

TEST(Texts, TheChosenLanguageThenEnglishThenTheRussianBuiltIn) {
  EXPECT_EQ(Text("language.name"), "Русский") << "nothing chosen: the program's own words";
  SetLanguageTables(
      {{"language.name", "Deutsch"}, {"greeting", "Hallo {1}"}, {"blank", ""}},
      {{"language.name", "English"}, {"only.english", "English only"}, {"blank", "from English"}});
  EXPECT_EQ(Text("language.name"), "Deutsch");
  EXPECT_EQ(Text("only.english"), "English only");
  EXPECT_EQ(Text("blank"), "from English") << "an empty text is a missing one";
  EXPECT_EQ(Text("greeting", {"Welt"}), "Hallo Welt");
  EXPECT_EQ(Text("no.such.key"), "no.such.key");
  SetLanguageTables({}, {});
  EXPECT_EQ(Text("language.name"), "Русский");
}

}  // namespace
