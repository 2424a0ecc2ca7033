// The languages the timer speaks, as its tables are named (timer/texts/tables/<code>.txt), in the order the
// settings window lists them. Each table names its language in its own words ("language.name").
#pragma once

inline constexpr const char* kLanguages[] = {"ru", "en",    "uk", "de",    "fr",
                                             "es", "pt-BR", "pl", "zh-CN", "ja"};
