// The installer's switch rule.
#include "CommandLine.h"

#include <algorithm>

#include "framework/base/Convert.h"

bool HasSwitch(const std::vector<std::string>& arguments, const std::string& name) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
    // Only one leading character is dropped and the whole rest compared, so "/QUIET" matches
    // "quiet" but "--quiet" and "-quiet=1" do not.
    return !argument.empty() && (argument[0] == '-' || argument[0] == '/') &&
           FoldAsciiCase(argument.substr(1)) == FoldAsciiCase(name);
  });
}
