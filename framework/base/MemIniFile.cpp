// INI parsing and lookups.
#include "MemIniFile.h"

#include <vector>

#include "Convert.h"
#include "Stream.h"
#include "TextLines.h"

namespace {

// Blanks as the platform's trimming sees them: spaces and control characters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A text of blanks only moves first up to last, so the result is empty.
std::string Trim(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Applied both when names are stored and when they are looked up; the two must fold alike or no
// key would be found.
std::string FoldCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

TMemIniFile::TMemIniFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
  Parse(std::string(bytes.begin(), bytes.end()));
}

TMemIniFile::TMemIniFile(const TIniText& text) { Parse(text.Text); }

void TMemIniFile::Parse(const std::string& text) {
  // Stays valid while sections are added, because a std::map never moves its elements.
  Section* current = nullptr;  // lines before the first section belong nowhere
  int lineNumber = 0;
  for (const std::string& rawLine : SplitLines(text)) {
    ++lineNumber;
    const std::string line = Trim(rawLine);
    // Only a ";" at the start makes a comment; one after a value stays part of that value. Skipped
    // lines have already been counted, so LineOf matches the file.
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // The entry is made at the header itself, so SectionExists is true even for a section
      // without keys. A repeated header gets the existing entry back.
      current = &sections_[FoldCase(Trim(line.substr(1, line.size() - 2)))];
      continue;
    }
    const size_t equals = line.find('=');
    if (current == nullptr || equals == std::string::npos) continue;
    // The first "=" splits the line: "a = b=c" stores "b=c" under "a". emplace leaves an existing
    // key alone, which keeps both the first value and its line number.
    current->emplace(FoldCase(Trim(line.substr(0, equals))),
                     Value{Trim(line.substr(equals + 1)), lineNumber});
  }
}

// The pointer leads into sections_, which nothing changes once the constructor has parsed the
// text.
const TMemIniFile::Value* TMemIniFile::FindValue(const std::string& section, const std::string& key) const {
  const auto found = sections_.find(FoldCase(section));
  if (found == sections_.end()) return nullptr;
  const auto value = found->second.find(FoldCase(key));
  return value == found->second.end() ? nullptr : &value->second;
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
  const Value* value = FindValue(section, key);
  // A key present with nothing after its "=" gives an empty text, not the fallback.
  return value ? value->Text : fallback;
}

int32_t TMemIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const {
  const Value* value = FindValue(section, key);
  return value ? StrToIntDef(value->Text, fallback) : fallback;
}

bool TMemIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  // Words such as "yes" are no integers and so give the fallback, while 2 or -1 reads as true.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool TMemIniFile::SectionExists(const std::string& section) const {
  return sections_.count(FoldCase(section)) > 0;
}

bool TMemIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindValue(section, key) != nullptr;
}

int TMemIniFile::LineOf(const std::string& section, const std::string& key) const {
  const Value* value = FindValue(section, key);
  return value ? value->Line : 0;
}
