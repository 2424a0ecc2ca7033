// The test scripts read the contract through contract.sh: each constant must reach them with the value
// the programs are built with, escapes and Cyrillic included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "contract/Contract.h"
#include "framework/testsupport/TestSupport.h"

namespace {

// Lets bash source contract.sh and print the one variable asked for. The single quotes keep
// popen's own shell from expanding the name before the file has been sourced, and printf %s adds
// no newline, so the output is the bare value. Failures come back as text, which then shows up in
// the test's comparison.
std::string ShellValue(const std::string& name) {
  const std::string command =
      "bash -c 'source \"" + SourceDir() + "/contract/contract.sh\" && printf %s \"$" + name + "\"'";
  FILE* shell = popen(command.c_str(), "r");
  if (shell == nullptr) return "(bash did not start)";
  std::string output;
  char buffer[256];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, shell)) > 0;) output.append(buffer, read);
  // Because of the && a contract.sh that cannot be sourced ends here too, not only a failing
  // printf.
  if (pclose(shell) != 0) output += " (bash failed)";
  return output;
}

}  // namespace

TEST(ContractTest, ScriptsReadEveryConstantAsTheProgramsHaveIt) {
  const std::pair<const char*, std::string> constants[] = {
      {"kSettingsFileName", kSettingsFileName},
      {"kLanguageSection", kLanguageSection},
      {"kLanguageKey", kLanguageKey},
      {"kInstallerFile", kInstallerFile},
      {"kApplicationTitle", kApplicationTitle},
      {"kMainWindowClass", kMainWindowClass},
      {"kSettingsWindowClass", kSettingsWindowClass},
      {"kTrayMessage", std::to_string(kTrayMessage)},
      {"kRunKey", kRunKey},
      {"kAutorunValue", kAutorunValue},
      {"kUninstallKey", kUninstallKey},
      {"kUninstallEntry", kUninstallEntry},
      {"kRunOnceKey", kRunOnceKey},
  };
  // EXPECT, not ASSERT: one differing constant leaves the others still compared.
  for (const auto& [name, value] : constants) EXPECT_EQ(ShellValue(name), value) << name;
}
