// Line splitting for files written on Windows or elsewhere.
#include "TextLines.h"

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t lineEnd = end;
    // The test against start keeps an empty line from looking at the character before it.
    if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    lines.push_back(text.substr(start, lineEnd - start));
    // After a last line without an end this passes the text's size, ending the loop.
    start = end + 1;
  }
  return lines;
}
