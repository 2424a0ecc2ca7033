// The program's texts in the user's language. Each program builds its Russian table in (its texts
// library, made with add_texts_library, compiles this lookup beside kBuiltInTexts), so no text is ever
// missing and portable code reads texts without
// loading anything; the program adds the chosen language's table and English's once it knows the
// language, and may change them while it runs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/base/TextTable.h"

// The Russian table, the program's own words, as its texts library builds it in.
extern const std::string_view kBuiltInTexts;

// The tables that answer before Russian: the chosen language's, then English's (empty: none).
void SetLanguageTables(TTextMap chosen, TTextMap english);

// The key's text in the chosen language, else in English, else in Russian; the key itself only where
// even the Russian table lacks it, which the tables' test rules out.
const std::string& Text(std::string_view key);
// The same with its placeholders {1}, {2}, ... filled.
std::string Text(std::string_view key, std::initializer_list<std::string_view> values);
