// A font as the program describes it, independent of any platform font object.
#pragma once

#include <cstdint>
#include <string>

#include "Colors.h"

using TFontStyles = uint8_t;

// A description's character set that stands for the one of the language the window speaks: its builder
// puts that one in before the font is made.
constexpr int kLanguageCharset = -1;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

enum TFontPitch { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

// Defaults are those of a new platform font: MS Sans Serif 8 in the window text colour.
struct TFontDesc {
  std::string Name = "MS Sans Serif";
  // Pixels; negative is the character height, positive the cell height, as the platform takes it.
  int Height = -11;
  TFontStyles Styles = 0;
  TFontPitch Pitch = fpDefault;
  int Charset = 1;                // DEFAULT_CHARSET
  TColor Color = SystemColor(8);  // window text

  // Points on a screen of 96 pixels per inch (negative for a positive Height, as on the platform).
  int Size() const;
  void SetSize(int points);

  bool operator==(const TFontDesc&) const = default;
};
