// Which of the program's languages a user reads: the first of the user's preferred display languages
// that the program has, English where none is.
#pragma once

#include <span>
#include <string>
#include <vector>

// preferred: the user's languages as Windows names them, most preferred first ("de-DE", "pt-BR",
// "zh-Hans-CN"); available: the program's, as its tables are named ("de", "pt-BR", "zh-CN"). A
// language the program has in one form only stands for every region of it ("de-AT" reads "de",
// "pt-PT" reads "pt-BR"); Chinese only in its simplified script.
std::string ChooseLanguage(const std::vector<std::string>& preferred, std::span<const char* const> available);
