// The arguments a program was started with.
#pragma once

#include <string>
#include <vector>

// The arguments of this process, without the program path, split as the system's own programs do.
std::vector<std::string> CommandLineArguments();
