// Whether a description's bytes are text of the code page it declares, decided without the system's
// help so the check says the same on every machine: UTF-8 by its own rules, and the single-byte code
// pages of Windows, 1250 to 1258, by the few bytes each leaves undefined.
#pragma once

#include <optional>
#include <string>

// The first line that is not text of the code page, and the byte where it stops being so.
struct TMisfit {
  int Line;  // counted from 1, as the description's lines are
  unsigned char Byte;
};

// True for UTF-8 and 1250 to 1258.
bool CanCheckCodePage(unsigned codePage);

// The first byte that is no character of the code page, or none. For a code page CanCheckCodePage
// refuses, none.
std::optional<TMisfit> FirstMisfit(unsigned codePage, const std::string& text);
