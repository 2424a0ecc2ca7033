// The install sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "Sequences.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/ProgramPath.h"

namespace {

// The uninstall command in quotes: unquoted, a path with a blank such as "C:\Program Files\..." lets
// Windows try "C:\Program.exe" first.
std::string UninstallCommand(const std::string& folder) {
  return "\"" + folder + "\\" + kInstallerFile + "\" -Uninstall";
}

}  // namespace

// The files come from the installer's own folder, whatever the working directory. Started from the
// install folder itself, they are already in place: clearing the folder first would wipe the
// installation, so nothing is deleted or moved and the other steps run as usual.
void Install(const ProcessValues& values) {
  const std::string& folder = values.InstallFolder;
  const std::string source = ProgramFolder();
  const bool inPlace = SameFolder(source, folder);
  if (!inPlace) {
    for (const char* name : kDistributionFiles)
      if (FileExists(folder + "\\" + name)) DeleteFromFolder(folder, name);
    if (FileExists(folder + "\\" + kInstallerFile)) DeleteFromFolder(folder, kInstallerFile);
  }

  // A pending removal is cancelled, so no second stage runs at the next logon.
  if (auto software = values.InstallRegistry.OpenKey("Software")) software->DeleteValue(kInstallerFile);
  if (FileExists(values.TempFolder + "\\" + kInstallerFile))
    DeleteFromFolder(values.TempFolder, kInstallerFile);
  RemoveRunOnceValue(values.InstallRegistry, kInstallerFile);

  WriteUninstallEntry(values.InstallRegistry, kUninstallEntry, UninstallCommand(folder));
  CreateFolder(folder);
  if (!inPlace) {
    for (const char* name : kDistributionFiles) MoveIntoFolder(source + "\\" + name, folder, name);
    // The running installer stays where it is.
    (void)CopyFileNoOverwrite(source + "\\" + kInstallerFile, folder + "\\" + kInstallerFile);
  }

  StartProgram(folder + "\\Timer.exe", folder);
  ShowMessage(Text("installer.installed", {folder}) + "  ");
}
