// Text forms of rectangles, colours and fonts in skin descriptions, and reading them from one.
#pragma once

#include <string>

#include "VsIni.h"
#include "framework/base/Colors.h"
#include "framework/base/Exceptions.h"
#include "framework/base/FontDesc.h"
#include "framework/base/Geometry.h"

// Cuts the text before the first comma and leaves the rest after it in text; without a comma the
// whole text is the token and nothing is left.
std::string NextToken(std::string& text);

// "left,top,width,height".
std::string RectToStr(const TRect& rect);
// Four integer fields, later ones ignored; raises EConvertError for a missing or non-integer field.
TRect StrToRect(const std::string& text);

// "red,green,blue" of the colour's current value.
std::string ColorToStr(TColor color);
// Three integer fields, each reduced to its low 8 bits; raises EConvertError like StrToRect.
TColor StrToColor(const std::string& text);

// "B", "I", "U", "S" for the styles set, in that order.
std::string FontStylesToStr(TFontStyles styles);
// Every style whose letter occurs, in either case; other characters are ignored.
TFontStyles StrToFontStyles(const std::string& text);

// "name,size,styles,pitch,charset" with the size in points.
std::string FontToStr(const TFontDesc& font);
// Applies the fields present to font and returns it; never fails.
TFontDesc& StrToFont(const std::string& text, TFontDesc& font);

// A description value that is not a rectangle or colour: the conversion error, with where it was read.
class EVsKeyError : public EConvertError {
 public:
  EVsKeyError(const EConvertError& error, std::string section, std::string key)
      : EConvertError(error.what()), Section(std::move(section)), Key(std::move(key)) {}
  std::string Section, Key;
};

// ReadRect and ReadColor raise EVsKeyError for a value that does not convert.
TRect ReadRect(const TVsIni& ini, const std::string& section, const std::string& key, const TRect& fallback);
TColor ReadColor(const TVsIni& ini, const std::string& section, const std::string& key, TColor fallback);
TFontDesc& ReadFont(const TVsIni& ini, const std::string& section, const std::string& key, TFontDesc& font);
