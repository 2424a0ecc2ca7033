// The two stages of the uninstall sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "RunningTimer.h"
#include "SecondStage.h"
#include "Sequences.h"
#include "Shortcuts.h"
#include "Staging.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/ProgramPath.h"

namespace {

// How long a second stage started at once waits for the first stage to end and let go of its file.
constexpr int kFirstStageWaitSteps = 100;
constexpr DWORD kFirstStageWaitStep = 200;

// The timer writes its autorun value into the current user's Run key where the machine-wide one is closed
// to it, so both keys are cleared: a value left behind would start a deleted program at every logon.
void RemoveAutorunValues(const ProcessValues& values) {
  RemoveRunValue(values.InstallRegistry, kAutorunValue);
  RemoveRunValue(OpenUserRegistry(), kAutorunValue);
}

// Every shortcut an install may have made, the desktop's too, and the Start menu's folder when nothing
// else is left in it.
void RemoveShortcuts() {
  for (const TShortcut& shortcut : kShortcuts) {
    const std::string folder = ShortcutFolder(shortcut.Place);
    if (!folder.empty()) DeleteFromFolder(folder, std::string(shortcut.Name) + ".lnk");
  }
  RemoveEmptyFolder(ShortcutFolder(TShortcutPlace::StartMenu));
}

bool AnyShortcutLeft() {
  for (const TShortcut& shortcut : kShortcuts)
    if (FileExists(ShortcutFile(shortcut))) return true;
  return false;
}

bool AnyFileLeft(const std::string& folder) {
  for (const char* name : kDistributionFiles)
    if (FileExists(folder + "\\" + name)) return true;
  return false;
}

TExitCode FirstStage(ProcessValues& values, const TRunOptions& options) {
  values.InstallFolder = ProgramFolder();
  const std::string& folder = values.InstallFolder;

  // A running timer holds its files.
  (void)EndRunningTimer(folder + "\\Timer.exe");
  // The uninstaller's own file stays: the second stage removes it.
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  RemoveUninstallEntry(values.InstallRegistry, kUninstallEntry);
  RemoveAutorunValues(values);
  RemoveShortcuts();
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    software->WriteString(kInstallerFile, folder);
  }
  // After the value that tells the second stage the folder: quiet, the copy starts at once.
  const bool arranged = ArrangeSecondStage(folder + "\\" + kInstallerFile, StagingPlace(), options.Quiet);
  const TExitCode outcome =
      !arranged || AnyFileLeft(folder) || AnyShortcutLeft() ? TExitCode::Incomplete : TExitCode::Done;

  // Quiet, the copy was started at once: it removes the rest as soon as this process has ended.
  if (options.Quiet) return outcome;
  const std::string settingsFile = values.WindowsFolder + "\\" + kSettingsFileName;
  if (AskYesNo(Text("installer.uninstall.deleteSettings", {settingsFile}) + "     ")) {
    DeleteFromFolder(values.WindowsFolder, kSettingsFileName);
  }
  ShowMessage(Text("installer.uninstall.pending") + "   ");
  return outcome;
}

// The installer's file in the install folder, deleted once no process runs from it: a first stage started
// this copy at once and may not have ended yet.
void DeleteInstallerFile(const std::string& folder) {
  const std::string file = folder + "\\" + kInstallerFile;
  for (int step = 0; step < kFirstStageWaitSteps; ++step) {
    DeleteFromFolder(folder, kInstallerFile);
    if (!FileExists(file)) return;
    Sleep(kFirstStageWaitStep);
  }
}

TExitCode SecondStage(ProcessValues& values) {
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    const std::string saved = software->ReadString(kInstallerFile);
    if (!saved.empty()) values.InstallFolder = saved;
    software->DeleteValue(kInstallerFile);
  }
  const std::string& folder = values.InstallFolder;
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  DeleteInstallerFile(folder);
  RemoveEmptyFolder(folder);
  RemoveUninstallEntry(values.InstallRegistry, kUninstallEntry);
  RemoveAutorunValues(values);
  RemoveShortcuts();
  // Run at once rather than by the system at a logon, the value is still there.
  RemoveRunOnceValue(values.InstallRegistry, kInstallerFile);
  const bool left = AnyFileLeft(folder) || FileExists(folder + "\\" + kInstallerFile) || AnyShortcutLeft();
  return left ? TExitCode::Incomplete : TExitCode::Done;
}

}  // namespace

TExitCode Uninstall(ProcessValues& values, const TRunOptions& options) {
  return options.SecondStage ? SecondStage(values) : FirstStage(values, options);
}
