// Parsing and writing the comma-separated text forms of skin descriptions.
#include "VsSysUtils.h"

#include <cstdint>
#include <utility>

#include "framework/base/Convert.h"

namespace {

// Field arithmetic wraps like the platform's unchecked integers instead of overflowing.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrappingSubtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

uint8_t LowByte(int32_t value) { return static_cast<uint8_t>(value); }

// Numbers outside the three pitches are kept as the default pitch, which is how the platform
// renders them.
TFontPitch PitchFromNumber(int32_t number) {
  return number == fpVariable || number == fpFixed ? static_cast<TFontPitch>(number) : fpDefault;
}

const struct {
  TFontStyles style;
  char letter;
} kStyleLetters[] = {{fsBold, 'B'}, {fsItalic, 'I'}, {fsUnderline, 'U'}, {fsStrikeOut, 'S'}};

}  // namespace

std::string NextToken(std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::exchange(text, std::string());
  std::string token = text.substr(0, comma);
  text.erase(0, comma + 1);
  return token;
}

std::string RectToStr(const TRect& rect) {
  return IntToStr(rect.Left) + "," + IntToStr(rect.Top) + "," +
         IntToStr(WrappingSubtract(rect.Right, rect.Left)) + "," +
         IntToStr(WrappingSubtract(rect.Bottom, rect.Top));
}

TRect StrToRect(const std::string& text) {
  std::string rest = text;
  TRect rect;
  rect.Left = StrToInt(NextToken(rest));
  rect.Top = StrToInt(NextToken(rest));
  rect.Right = WrappingAdd(rect.Left, StrToInt(NextToken(rest)));
  rect.Bottom = WrappingAdd(rect.Top, StrToInt(NextToken(rest)));
  return rect;
}

std::string ColorToStr(TColor color) {
  const TColor value = ColorToRGB(color);
  return IntToStr(RedOf(value)) + "," + IntToStr(GreenOf(value)) + "," + IntToStr(BlueOf(value));
}

TColor StrToColor(const std::string& text) {
  std::string rest = text;
  const uint8_t red = LowByte(StrToInt(NextToken(rest)));
  const uint8_t green = LowByte(StrToInt(NextToken(rest)));
  const uint8_t blue = LowByte(StrToInt(NextToken(rest)));
  return RGBColor(red, green, blue);
}

std::string FontStylesToStr(TFontStyles styles) {
  std::string text;
  for (const auto& entry : kStyleLetters) {
    if (styles & entry.style) text += entry.letter;
  }
  return text;
}

TFontStyles StrToFontStyles(const std::string& text) {
  TFontStyles styles = 0;
  for (const char c : text) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const auto& entry : kStyleLetters) {
      if (upper == entry.letter) styles |= entry.style;
    }
  }
  return styles;
}

std::string FontToStr(const TFontDesc& font) {
  return font.Name + "," + IntToStr(font.Size()) + "," + FontStylesToStr(font.Styles) + "," +
         IntToStr(font.Pitch) + "," + IntToStr(font.Charset);
}

// Fields are taken in order while text remains, so a short text changes only the fields it has;
// the name is taken even when empty, a non-integer number keeps the current value. The character
// set is a byte on the platform, so only the low 8 bits of its number count.
TFontDesc& StrToFont(const std::string& text, TFontDesc& font) {
  std::string rest = text;
  int32_t number = 0;
  for (int field = 0; field < 5 && !rest.empty(); ++field) {
    const std::string token = NextToken(rest);
    switch (field) {
      case 0:
        font.Name = token;
        break;
      case 1:
        if (TryStrToInt(token, number)) font.SetSize(number);
        break;
      case 2:
        font.Styles = StrToFontStyles(token);
        break;
      case 3:
        if (TryStrToInt(token, number)) font.Pitch = PitchFromNumber(number);
        break;
      case 4:
        if (TryStrToInt(token, number)) font.Charset = LowByte(number);
        break;
    }
  }
  return font;
}

TRect ReadRect(const TVsIni& ini, const std::string& section, const std::string& key, const TRect& fallback) {
  try {
    return StrToRect(ini.ReadString(section, key, RectToStr(fallback)));
  } catch (const EConvertError& error) {
    throw EVsKeyError(error, section, key);
  }
}

// The default goes through its red, green and blue values first, so clNone as default reads as
// white when the key is absent; only an empty value means no colour.
TColor ReadColor(const TVsIni& ini, const std::string& section, const std::string& key, TColor fallback) {
  const std::string text = ini.ReadString(section, key, ColorToStr(fallback));
  try {
    return text.empty() ? clNone : StrToColor(text);
  } catch (const EConvertError& error) {
    throw EVsKeyError(error, section, key);
  }
}

TFontDesc& ReadFont(const TVsIni& ini, const std::string& section, const std::string& key, TFontDesc& font) {
  return StrToFont(ini.ReadString(section, key, FontToStr(font)), font);
}
