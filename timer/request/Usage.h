// What the timer tells a user whose command line it could not take.
#pragma once

#include <string>

// The message box's text: what was wrong, then the usage (every request with an example, the limits,
// and what forgiving is done).
std::string CommandLineRefusal(const std::string& error);
