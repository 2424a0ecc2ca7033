// The installer's switch rule.
#pragma once

#include <string>
#include <vector>

// True when an argument is "-" or "/" followed by exactly the name, in any letter case.
bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name);
