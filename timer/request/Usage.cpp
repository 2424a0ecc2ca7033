// The command line's usage in the program's language.
#include "Usage.h"

#include "framework/texts/Texts.h"

std::string CommandLineRefusal(const std::string& error) {
  return error + "\n\n" + Text("commandLine.usage");
}
