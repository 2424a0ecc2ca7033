// The languages the user reads Windows in, for a program to choose its own by.
#pragma once

#include <string>
#include <vector>

// The user's display languages as Windows names them, most preferred first ("de-DE", "en-US").
std::vector<std::string> UserDisplayLanguages();
