// The character set a window's fonts ask for so that the font mapper gives them a face with the
// language's letters: the Russian one the windows always had for Russian and Ukrainian, the Western
// and Central European ones, and the Chinese and Japanese ones, whose faces hold no Cyrillic-only
// subset of those scripts.
#pragma once

#include <string_view>

inline constexpr int kAnsiCharset = 0, kDefaultCharset = 1, kShiftJisCharset = 128, kGb2312Charset = 134,
                     kRussianCharset = 204, kEastEuropeCharset = 238;

constexpr int CharsetOfLanguage(std::string_view code) {
  if (code == "ru" || code == "uk") return kRussianCharset;
  if (code == "pl") return kEastEuropeCharset;
  if (code == "zh-CN") return kGb2312Charset;
  if (code == "ja") return kShiftJisCharset;
  if (code == "en" || code == "de" || code == "fr" || code == "es" || code == "pt-BR") return kAnsiCharset;
  return kDefaultCharset;
}
