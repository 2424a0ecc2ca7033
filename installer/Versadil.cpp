// Versadil: installs the timer under Program Files and removes it again in two stages.
#include <windows.h>

#include <exception>
#include <string>

#include "CommandLine.h"
#include "Language.h"
#include "ProcessValues.h"
#include "Sequences.h"
#include "SystemCalls.h"
#include "framework/win/CommandLine.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    UseInstallerLanguage(ChosenInstallerLanguage());
    ProcessValues values = ComputeProcessValues();
    const std::vector<std::string> arguments = CommandLineArguments();
    // Both switches are honoured, install first.
    if (HasSwitch(arguments, "Install")) Install(values);
    if (HasSwitch(arguments, "Uninstall")) Uninstall(values);
  } catch (const std::exception& error) {
    std::string text = error.what();
    if (text.empty() || text.back() != '.') text += '.';
    ShowErrorMessage(text);
    return 1;
  }
  return 0;
}
