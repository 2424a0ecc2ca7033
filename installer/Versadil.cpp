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
#include "framework/win/DllSearch.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  const std::vector<std::string> arguments = CommandLineArguments();
  // Read outside the try block, because the handler below needs Quiet to decide whether it may
  // show a box.
  TRunOptions options{.Quiet = HasSwitch(arguments, "Quiet"),
                      .DesktopShortcut = HasSwitch(arguments, "Desktop"),
                      .SecondStage = HasSwitch(arguments, "SecondStage")};
  try {
    // Set before the sequences run, since their messages are looked up through Text.
    options.Language = ChosenInstallerLanguage();
    UseInstallerLanguage(options.Language);
    ProcessValues values = ComputeProcessValues();
    // Both switches are honoured, install first.
    TExitCode outcome = TExitCode::Done;
    if (HasSwitch(arguments, "Install")) outcome = Install(values, options);
    // The uninstall runs even when the install has failed; Outcome only picks the code.
    // TimerStillRunning followed by Done still ends with 2.
    if (HasSwitch(arguments, "Uninstall")) outcome = Outcome(outcome, Uninstall(values, options));
    return static_cast<int>(outcome);
  } catch (const std::exception& error) {
    std::string text = error.what();
    // The empty test comes first because back() must not be called on an empty string. "Access
    // denied" is shown as "Access denied."
    if (text.empty() || text.back() != '.') text += '.';
    if (!options.Quiet) ShowErrorMessage(text);
    return static_cast<int>(TExitCode::Error);
  }
}
