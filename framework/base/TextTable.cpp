// Reading a table of texts, and filling a text's placeholders.
#include "TextTable.h"

namespace {

// "\r" counts as a blank because ReadTextTable cuts lines at "\n" only. The result is a view into
// the caller's text, not a copy.
std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// "\n", "\\" and "\ " (a blank the trimming keeps); any other backslash stays, so a Windows path in
// a text needs no doubling.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end sees "\0", matches no escape and is kept.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && (next == 'n' || next == '\\' || next == ' ')) {
      out += next == 'n' ? '\n' : next;
      // Skipping the second character keeps it from starting another escape: two backslashes and
      // an "n" give one backslash and an "n", not a line break.
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

TTextTableRead ReadTextTable(std::string_view utf8) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);  // a byte-order mark an editor added
  TTextTableRead read;
  int number = 0;
  while (!utf8.empty()) {
    const size_t end = utf8.find('\n');
    const std::string_view line = Trimmed(utf8.substr(0, end));
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t equals = line.find('=');
    // A line without "=" gets an empty key, so it is reported by the same test as a line that
    // starts with "=".
    const std::string_view key = Trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    if (key.empty()) {
      read.Errors.push_back(std::to_string(number) + ": no \"key = text\" here");
      continue;
    }
    if (!read.Texts.emplace(std::string(key), Unescaped(Trimmed(line.substr(equals + 1)))).second)
      read.Errors.push_back(std::to_string(number) + ": " + std::string(key) + " again");
  }
  return read;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "{1}" gives index 0. "{0}" gives -1, which becomes a huge size_t and fails the test below,
    // so it stays as written. Only one character fits between the braces, so "{10}" is never a
    // placeholder.
    const size_t index =
        i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}' ? text[i + 1] - '1' : values.size();
    if (index < values.size()) {
      // The value goes straight to the output and is not scanned again, so braces inside it are
      // left alone.
      out += values.begin()[index];
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}
