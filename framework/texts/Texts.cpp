// The tables the texts are looked up in, and the order they answer in.
#include "Texts.h"

namespace {

// Answers a key from the first of three tables, chosen language, English, Russian, that has a
// non-empty text for it; an empty text counts as untranslated.
struct TTables {
  TTextMap Chosen;
  TTextMap English;
  TTextMap Russian = ReadTextTable(kBuiltInTexts).Texts;
};

TTables& Tables() {
  static TTables tables;
  return tables;
}

}  // namespace

void SetLanguageTables(TTextMap chosen, TTextMap english) {
  Tables().Chosen = std::move(chosen);
  Tables().English = std::move(english);
}

const std::string& Text(std::string_view key) {
  TTables& tables = Tables();
  for (const TTextMap* table : {&tables.Chosen, &tables.English, &tables.Russian})
    if (const auto found = table->find(key); found != table->end() && !found->second.empty())
      return found->second;
  static std::string missing;
  // One shared string: the next missing key overwrites what an earlier returned reference shows.
  missing = key;
  return missing;
}

std::string Text(std::string_view key, std::initializer_list<std::string_view> values) {
  return FillPlaceholders(Text(key), values);
}
