// The presets' rules: which names and words are refused, with whose message; how the command line
// finds a preset by its name; that the file's lines come back as they were, broken ones too.
#include <gtest/gtest.h>

#include "framework/texts/Texts.h"
#include "timer/presets/Presets.h"

namespace {

using K = TRequest::TKind;

TEST(PresetsTest, APresetStartsWhatTheGrammarReadsItsWordsAs) {
  const struct {
    TPreset preset;
    TRequest request;
  } kAccepted[] = {
      {{"Чай", "4m"}, {K::Countdown, 0, 4}},
      {{"Обед", "1h 30m"}, {K::Countdown, 1, 30}},
      {{"Подъём", "7:00 lock"}, {K::Alarm, 7, 0, TRequest::TEnding{.Action = TEndAction::Lock}}},
      {{"Tea for two", "25M ring"}, {K::Countdown, 0, 25, TRequest::TEnding{.Ring = true}}},
  };
  for (const auto& c : kAccepted) {
    const TPresetCheck check = CheckPreset(c.preset);
    EXPECT_EQ(check.Error, "") << c.preset.Name;
    ASSERT_TRUE(check.Request) << c.preset.Name;
    EXPECT_EQ(*check.Request, c.request) << c.preset.Name;
  }
}

TEST(PresetsTest, RefusedWordsGetTheGrammarsOwnMessage) {
  for (const char* words : {"0m", "24:00", "25", "25m please", "sleep", "4m lock now"}) {
    const TPresetCheck check = CheckPreset({"Чай", words});
    EXPECT_FALSE(check.Request) << words;
    EXPECT_EQ(check.Error, ReadCommandLine(std::vector<std::string>{words}).Error) << words;
    EXPECT_NE(check.Error, "") << words;
  }
}

TEST(PresetsTest, APresetStartsATimeAndItsNameIsOneTheFileAndTheCommandLineCanTell) {
  const struct {
    TPreset preset;
    const char* named;  // a part of the message
  } kRefused[] = {
      {{"", "4m"}, "нет названия"},
      {{"   ", "4m"}, "нет названия"},
      {{"a=b", "4m"}, "«a=b»"},
      {{"[Misc]", "4m"}, "«[Misc]»"},
      {{";note", "4m"}, "«;note»"},
      {{" Чай", "4m"}, "« Чай»"},
      {{"stop", "4m"}, "«stop»"},
      {{"-Show", "4m"}, "«-Show»"},
      {{"25m", "4m"}, "«25m»"},
      {{"Чай", ""}, "отсчёт или будильник"},
      {{"Чай", "stop"}, "«stop»: заготовка запускает"},
      {{"Чай", "+5m"}, "«+5m»"},
  };
  for (const auto& c : kRefused) {
    const TPresetCheck check = CheckPreset(c.preset);
    EXPECT_FALSE(check.Request) << c.preset.Name << " = " << c.preset.Words;
    EXPECT_NE(check.Error.find(c.named), std::string::npos) << check.Error;
  }
}

TEST(PresetsTest, TheFilesLinesComeBackInOrderBrokenOnesKeptAndCapped) {
  std::vector<std::pair<std::string, std::string>> lines = {
      {"Чай", "4m"}, {" Обед ", " 1h "}, {"Broken", "99:99"}, {"NoWords", ""}};
  const std::vector<TPreset> presets = PresetsFromLines(lines);
  const std::vector<TPreset> expected = {{"Чай", "4m"}, {"Обед", "1h"}, {"Broken", "99:99"}, {"NoWords", ""}};
  EXPECT_EQ(presets, expected);
  EXPECT_EQ(PresetsFromLines(PresetLines(presets, lines)), presets);

  std::vector<std::pair<std::string, std::string>> many;
  for (size_t i = 0; i < kMostPresets + 5; ++i) many.emplace_back("P" + std::to_string(i), "1m");
  const std::vector<TPreset> capped = PresetsFromLines(many);
  ASSERT_EQ(capped.size(), kMostPresets);
  EXPECT_EQ(capped.back().Name, "P" + std::to_string(kMostPresets - 1));
}

// Lines a hand wrote past the presets are no presets, but the user's: a change of the presets writes
// them back after its own lines, as they were, whatever it did to the presets.
TEST(PresetsTest, LinesPastTheMostPresetsAreWrittenBackUnchanged) {
  TPresetLines held;
  for (size_t i = 0; i < kMostPresets + 3; ++i) held.emplace_back("P" + std::to_string(i), "1m");
  held.emplace_back("just words", "");
  const TPresetLines past(held.begin() + kMostPresets, held.end());
  std::vector<TPreset> presets = PresetsFromLines(held);
  presets[0].Words = "2m";
  TPresetLines expected = PresetLines(presets, {});
  expected.insert(expected.end(), past.begin(), past.end());
  EXPECT_EQ(PresetLines(presets, held), expected);

  presets.erase(presets.begin() + 3);
  const TPresetLines removed = PresetLines(presets, held);
  ASSERT_EQ(removed.size(), held.size() - 1);
  EXPECT_EQ(TPresetLines(removed.end() - 4, removed.end()), past);

  // A section no longer than the presets holds nothing more.
  const TPresetLines few = {{"Чай", "4m"}, {"Broken", "99:99"}};
  EXPECT_EQ(PresetLines({{"Чай", "5m"}}, few), (TPresetLines{{"Чай", "5m"}}));
}

// The words after a time are the command line's own as much as its commands: no preset may be named
// one, in any letter case; a name that only begins with one is the user's.
TEST(PresetsTest, TheEndWordsAreRefusedAsNames) {
  std::vector<std::string> words = {"ring", "RING", "Sleep", "OFF", "SignOut"};
  for (const TEndAction action : kEndActions) words.push_back(EndActionWord(action));
  for (const std::string& word : words) {
    const TPresetCheck check = CheckPreset({word, "4m"});
    EXPECT_FALSE(check.Request) << word;
    EXPECT_EQ(check.Error, Text("presets.error.nameIsCommand", {word})) << word;
  }
  for (const char* name : {"Sleep well", "offline", "Ringo"}) {
    EXPECT_TRUE(CheckPreset({name, "4m"}).Request) << name;
  }
}

TEST(PresetsTest, NamesAreTakenWhateverTheCaseOfLatinLetters) {
  const std::vector<TPreset> presets = {{"Tea", "4m"}, {"Чай", "5m"}};
  EXPECT_TRUE(NameTaken(presets, "TEA", -1));
  EXPECT_FALSE(NameTaken(presets, "TEA", 0));  // the preset being changed keeps its own name
  EXPECT_TRUE(NameTaken(presets, "Чай", 0));
  EXPECT_FALSE(NameTaken(presets, "Coffee", -1));
}

class PresetCommandLineTest : public testing::Test {
 protected:
  const std::vector<TPreset> presets_ = {{"Чай", "4m"},       {"tea", "3m"},
                                         {"Tea", "7m"},       {"Green tea", "2m ring"},
                                         {"Broken", "24:00"}, {"25m", "1m"}};
  TCommandLine Read(std::vector<std::string> arguments) { return ReadCommandLine(arguments, presets_); }
};

TEST_F(PresetCommandLineTest, APresetIsStartedByItsNameExactFirstThenInAnyLatinCase) {
  EXPECT_EQ(*Read({"Чай"}).Request, (TRequest{K::Countdown, 0, 4}));
  EXPECT_EQ(*Read({"Tea"}).Request, (TRequest{K::Countdown, 0, 7}));
  EXPECT_EQ(*Read({"tea"}).Request, (TRequest{K::Countdown, 0, 3}));
  EXPECT_EQ(*Read({"TEA"}).Request, (TRequest{K::Countdown, 0, 3}));
  // Quoted or not: the words of the name joined by one blank.
  EXPECT_EQ(*Read({"Green tea"}).Request, (TRequest{K::Countdown, 0, 2, TRequest::TEnding{.Ring = true}}));
  EXPECT_EQ(*Read({"Green", "tea"}).Request, (TRequest{K::Countdown, 0, 2, TRequest::TEnding{.Ring = true}}));
}

TEST_F(PresetCommandLineTest, TheGrammarComesFirstAndABrokenPresetIsRefusedWithItsFault) {
  // A preset the file holds under a command's own words never shadows the command.
  EXPECT_EQ(*Read({"25m"}).Request, (TRequest{K::Countdown, 0, 25}));
  const TCommandLine broken = Read({"Broken"});
  EXPECT_FALSE(broken.Request);
  EXPECT_NE(broken.Error.find("«Broken»"), std::string::npos) << broken.Error;
  EXPECT_NE(broken.Error.find(ReadCommandLine({"24:00"}).Error), std::string::npos) << broken.Error;
  // No such preset: the grammar's refusal.
  EXPECT_EQ(Read({"Coffee"}).Error, ReadCommandLine({"Coffee"}).Error);
  EXPECT_EQ(Read({}).Request, std::nullopt);
  EXPECT_EQ(Read({}).Error, "");
}

}  // namespace
