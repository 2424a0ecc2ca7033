// Splitting text files into lines whatever their line ends.
#pragma once

#include <string>
#include <vector>

// Lines ended by "\r\n" or "\n" (a last line without an end counts too), ends removed.
std::vector<std::string> SplitLines(const std::string& text);
