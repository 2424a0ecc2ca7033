// Where the running program's file is.
#pragma once

#include <string>

// The full path of the program's file, however long.
std::string ProgramPath();
// The folder of the program's file, without a trailing backslash.
std::string ProgramFolder();
