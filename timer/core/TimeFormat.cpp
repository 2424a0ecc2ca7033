// Writing a time of day in the process-wide format.
#include "TimeFormat.h"

namespace {

char g_separator = ':';
std::string g_format = "hh:mm:ss";

std::string Field(int value, bool twoDigits) {
  std::string text = std::to_string(value);
  // Pads only a single character: 7 gives "07", while 100 stays "100".
  return twoDigits && text.size() < 2 ? std::string("0").append(text) : text;
}

}  // namespace

void SetTimeFormat(char separator, const std::string& format) {
  g_separator = separator;
  g_format = format;
}

std::string TimeToStr(int hour, int minute, int second) {
  std::string out;
  for (size_t i = 0; i < g_format.size(); ++i) {
    const char c = g_format[i];
    // Setting bit 0x20 folds case, so "HH" and "hH" are pairs too.
    const bool doubled = i + 1 < g_format.size() && (g_format[i + 1] | 0x20) == (c | 0x20);
    switch (c | 0x20) {
      case 'h':
        out += Field(hour, doubled);
        break;
      case 'm':
        out += Field(minute, doubled);
        break;
      case 's':
        out += Field(second, doubled);
        break;
      default:
        out += c == ':' ? g_separator : c;
        // Skips the pair step below, so both characters of a doubled literal such as "::" are
        // written.
        continue;
    }
    // Consumes the pair's second letter; a third starts a new field: "hhh" at 7 gives "077".
    if (doubled) ++i;
  }
  return out;
}

std::string TwoDigits(int number) { return Field(number, true); }
