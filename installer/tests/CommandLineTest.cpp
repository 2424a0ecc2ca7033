// The installer's switch rule: which arguments count as "Install" and "Uninstall".
#include <gtest/gtest.h>

#include "installer/CommandLine.h"

namespace {

// Each row states the result for both switches, so that an argument taken for the wrong one fails
// as well.
struct SwitchCase {
  const char* row;
  std::vector<std::string> arguments;
  bool install;
  bool uninstall;
};

// Together the rows fix the rule: one dash or slash, then the whole name in any letter case and
// nothing after it, anywhere among the arguments.
const SwitchCase kCases[] = {
    {"dash", {"-Install"}, true, false},
    {"slash, lower case", {"/install"}, true, false},
    {"upper case", {"-UNINSTALL"}, false, true},
    {"both, any order", {"/Uninstall", "-install"}, true, true},
    {"double dash", {"--Install"}, false, false},
    {"something after the name", {"-Install:1"}, false, false},
    {"blank after the name", {"-Install "}, false, false},
    {"no prefix", {"Install"}, false, false},
    {"prefix alone", {"-"}, false, false},
    {"empty argument", {""}, false, false},
    {"prefix of the name", {"-Inst"}, false, false},
    {"among other arguments", {"x", "/UnInStAlL", "y"}, false, true},
    {"none", {}, false, false},
};

TEST(CommandLineTest, SwitchRule) {
  for (const SwitchCase& c : kCases) {
    // Adds the row's name to a failure's message, as the checks below are the same for all rows.
    SCOPED_TRACE(c.row);
    EXPECT_EQ(HasSwitch(c.arguments, "Install"), c.install);
    EXPECT_EQ(HasSwitch(c.arguments, "Uninstall"), c.uninstall);
  }
}

}  // namespace
