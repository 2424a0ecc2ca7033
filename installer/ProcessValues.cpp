// The values every step of the installer shares, from the environment and built-in defaults.
#include "ProcessValues.h"

#include "MyModule.h"
#include "SystemCalls.h"

namespace {

// A variable that is set but empty counts as missing. With "" for TEMP and "D:\T" for TMP, the
// result is "D:\T".
std::string FirstNonEmpty(std::initializer_list<std::string> candidates) {
  for (const std::string& candidate : candidates) {
    if (!candidate.empty()) return candidate;
  }
  return "";
}

}  // namespace

ProcessValues ComputeProcessValues() {
  Registry installRegistry = OpenInstallRegistry();
  std::string tempFolder =
      FirstNonEmpty({EnvironmentValue("TEMP"), EnvironmentValue("TMP"), "C:\\Windows\\Temp"});
  // The subfolder is added after the choice, so it follows the variable's folder and the default
  // alike: without the variable the result is "C:\Program Files\Timer".
  std::string installFolder =
      FirstNonEmpty({EnvironmentValue("ProgramFiles"), "C:\\Program Files"}) + "\\Timer";
  std::string windowsFolder = FirstNonEmpty({EnvironmentValue("windir"), "C:\\Windows"});
  return {installRegistry, tempFolder, installFolder, windowsFolder};
}
