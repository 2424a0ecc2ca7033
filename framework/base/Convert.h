// Integers as text: the one parsing rule shared by the settings file and the skin description.
#pragma once

#include <cstdint>
#include <string>

// Parses leading blanks (spaces, tabs), an optional sign, then decimal digits or hexadecimal digits after
// "$", "x", "X", "0x" or "0X", up to the end of the text. False for anything else or a value outside int32.
bool TryStrToInt(const std::string& text, int32_t& value);
// As TryStrToInt, raising EConvertError when the text is not such an integer.
int32_t StrToInt(const std::string& text);
// As TryStrToInt, giving fallback when the text is not such an integer.
int32_t StrToIntDef(const std::string& text, int32_t fallback);
std::string IntToStr(int32_t value);
// The text with the ASCII capitals A to Z made small; every other byte as it is.
std::string FoldAsciiCase(std::string text);
