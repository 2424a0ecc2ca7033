// A table of texts as a translator edits it: the lines "key = text" of a UTF-8 file. A line starting
// with "#" is a comment; blanks around a text are not part of it; in a text, "\n" is a line break,
// "\\" a backslash and "\ " a blank that counts (a text that starts with blanks); {1}, {2}, ... stand
// for what the program puts in (every table has them in the Russian order: the tables' check sees to it).
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using TTextMap = std::map<std::string, std::string, std::less<>>;

struct TTextTableRead {
  TTextMap Texts;
  // One sentence per line at fault (its number first); the rest of the table is read all the same.
  std::vector<std::string> Errors;
};

TTextTableRead ReadTextTable(std::string_view utf8);

// The text with {1}, {2}, ... replaced by the values; a placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);
