// The settings window's end action options, as the settings file holds them.
#pragma once

#include <string>

// The seconds the warning field's text stands for, held within 0 and the longest warning: the field
// takes digits only; an empty one means no warning.
int WarningSecondsFromText(const std::string& text);

// The refusal of a program path or arguments the settings file cannot hold (characters outside the
// system's ANSI code page).
std::string UnstorableProgramText(const std::string& text);
