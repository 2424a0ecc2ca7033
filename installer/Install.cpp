// The install sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "PlaceFiles.h"
#include "RunningTimer.h"
#include "Sequences.h"
#include "Shortcuts.h"
#include "StartAsUser.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/ProgramPath.h"

namespace {

// What the installed files take, for the installed programs entry: the files as they lie in the folder
// they are installed from.
uint64_t InstalledBytes(const std::string& from) {
  uint64_t bytes = FileBytes(from + "\\" + kInstallerFile);
  for (const char* name : kDistributionFiles) bytes += FileBytes(from + "\\" + name);
  return bytes;
}

bool Wanted(const TShortcut& shortcut, const TRunOptions& options) {
  return !shortcut.OnRequest || options.DesktopShortcut;
}

void MakeShortcuts(const std::string& folder, const TRunOptions& options) {
  CreateFolder(ShortcutFolder(TShortcutPlace::StartMenu));
  for (const TShortcut& shortcut : kShortcuts) {
    if (!Wanted(shortcut, options)) continue;
    (void)MakeShortcut(ShortcutFile(shortcut),
                       folder + "\\" + ShortcutTargetFile(shortcut.Target, options.Language), folder);
  }
}

// Everything the tables list is in place.
bool Complete(const std::string& folder, const TRunOptions& options) {
  if (!FileExists(folder + "\\" + kInstallerFile)) return false;
  for (const char* name : kDistributionFiles)
    if (!FileExists(folder + "\\" + name)) return false;
  for (const TShortcut& shortcut : kShortcuts)
    if (Wanted(shortcut, options) && !FileExists(ShortcutFile(shortcut))) return false;
  return true;
}

}  // namespace

// The files come from the installer's own folder, whatever the working directory. Started from the
// install folder itself, they are already in place: clearing the folder first would wipe the
// installation, so nothing is deleted or moved and the other steps run as usual.
TExitCode Install(const ProcessValues& values, const TRunOptions& options) {
  const std::string& folder = values.InstallFolder;
  const std::string source = ProgramFolder();
  const bool inPlace = SameFolder(source, folder);
  if (!inPlace) {
    // A running timer holds its files: it is asked to end first, by the new timer where the installer
    // has one beside it (it knows the request), else by the installed one.
    const std::string asker = source + "\\Timer.exe";
    if (!EndRunningTimer(FileExists(asker) ? asker : folder + "\\Timer.exe")) {
      if (!options.Quiet) ShowErrorMessage(Text("installer.error.timerRunning"));
      return TExitCode::TimerStillRunning;
    }
    for (const char* name : kDistributionFiles)
      if (FileExists(folder + "\\" + name)) DeleteFromFolder(folder, name);
    if (FileExists(folder + "\\" + kInstallerFile)) DeleteFromFolder(folder, kInstallerFile);
  }

  // A pending removal is cancelled, so no second stage runs at the next logon; an older installer left its
  // second stage in the temporary folder.
  if (auto software = values.InstallRegistry.OpenKey("Software")) software->DeleteValue(kInstallerFile);
  if (FileExists(values.TempFolder + "\\" + kInstallerFile))
    DeleteFromFolder(values.TempFolder, kInstallerFile);
  RemoveRunOnceValue(values.InstallRegistry, kInstallerFile);

  WriteUninstallEntry(values.InstallRegistry, kUninstallEntry,
                      UninstallEntryValues(folder, InstalledBytes(inPlace ? folder : source)));
  CreateFolder(folder);
  if (!inPlace) PlaceDistribution(source, folder);
  MakeShortcuts(folder, options);

  const TStartWay started = StartAsUser(folder + "\\Timer.exe", folder);
  const bool complete = Complete(folder, options);
  if (!options.Quiet) ShowMessage(Text("installer.installed", {folder}) + "  ");
  if (!complete) return TExitCode::Incomplete;
  return started == TStartWay::SystemAccount ? TExitCode::TimerNotStarted : TExitCode::Done;
}
