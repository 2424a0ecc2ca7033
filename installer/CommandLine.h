// The installer's command line: its arguments and the switch rule.
#pragma once

#include <string>
#include <vector>

// The arguments of this process, without the program path.
std::vector<std::string> CommandLineArguments();

// True when an argument is "-" or "/" followed by exactly the name, in any letter case.
bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name);
