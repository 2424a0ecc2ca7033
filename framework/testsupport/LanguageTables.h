// A test's texts in another language than the program's own Russian: the tables as the source tree
// has them, answering from construction to destruction, so the tests after it see Russian again.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "framework/testsupport/TestSupport.h"
#include "framework/texts/Texts.h"

// A table of the source tree, as the program reads it ("timer/texts/tables/en.txt").
inline TTextMap SourceTable(const std::string& path) {
  std::ifstream file(JoinPath(SourceDir(), path), std::ios::binary);
  return ReadTextTable(std::string(std::istreambuf_iterator<char>(file), {})).Texts;
}

// Whether a UTF-8 text has a letter of the Cyrillic block (U+0400 to U+04FF): a Russian word left in a
// text of another language.
inline bool HasCyrillicLetter(const std::string& text) {
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
  }
  return false;
}

class TLanguageTables {
 public:
  // Each table joins the program's and the framework's, as the program's packed tables do.
  TLanguageTables(const std::string& programTables, const std::string& language) {
    TTextMap texts = SourceTable(programTables + "/" + language + ".txt");
    texts.merge(SourceTable("framework/texts/tables/" + language + ".txt"));
    SetLanguageTables(std::move(texts), {});
  }
  ~TLanguageTables() { SetLanguageTables({}, {}); }
  TLanguageTables(const TLanguageTables&) = delete;
  TLanguageTables& operator=(const TLanguageTables&) = delete;
};
