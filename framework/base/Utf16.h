// The one UTF-8/UTF-16 codec: text is UTF-8 inside the program and UTF-16 for the system's W functions.
// Only well-formed UTF-8 is read as characters: an overlong form, an encoded surrogate, a value above
// U+10FFFF or a sequence cut short is an error, never the character its bits would spell (an overlong
// form of "." or "\" would otherwise pass every check made on the bytes).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The sequence at the start of a text that is not empty: its code point, or nothing when it is
// ill-formed. An ill-formed one is as long as the start of it that could still have been a character
// (at least one byte), so what follows is read afresh.
struct TUtf8Sequence {
  std::optional<char32_t> CodePoint;
  size_t Length;
};
TUtf8Sequence DecodeUtf8Sequence(std::string_view text);

// Nothing when the text is not well-formed: for names the system is given, where an error refuses.
std::optional<std::wstring> StrictUtf8ToWide(std::string_view text);
// For text shown or handed on: each ill-formed sequence becomes U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
// An unpaired surrogate becomes U+FFFD, so the program never writes UTF-8 its decoder refuses.
std::string WideToUtf8(const std::wstring& text);
