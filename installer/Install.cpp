// The install sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "Sequences.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"

namespace {

// The uninstall command in quotes: unquoted, a path with a blank such as "C:\Program Files\..." lets
// Windows try "C:\Program.exe" first.
std::string UninstallCommand(const std::string& folder) {
  return "\"" + folder + "\\Versadil.exe\" -Uninstall";
}

}  // namespace

void Install(const ProcessValues& values) {
  const std::string& folder = values.InstallFolder;
  for (const char* name : kDistributionFiles)
    if (FileExists(folder + "\\" + name)) DeleteFromFolder(folder, name);
  if (FileExists(folder + "\\" + kInstallerFile)) DeleteFromFolder(folder, kInstallerFile);

  // A pending removal is cancelled, so no second stage runs at the next logon.
  if (auto software = values.InstallRegistry.OpenKey("Software")) software->DeleteValue("Versadil.exe");
  if (FileExists(values.TempFolder + "\\Versadil.exe")) DeleteFromFolder(values.TempFolder, "Versadil.exe");
  RemoveRunOnceValue(values.InstallRegistry, "Versadil.exe");

  WriteUninstallEntry(values.InstallRegistry, "Timer Lumeva", UninstallCommand(folder));
  CreateFolder(folder);
  for (const char* name : kDistributionFiles) MoveIntoFolder(name, folder, name);
  // The running installer stays where it is.
  (void)CopyFileNoOverwrite("Versadil.exe", folder + "\\Versadil.exe");

  StartProgram(folder + "\\Timer.exe", folder);
  ShowMessage("Обратите внимание на папку " + folder + " и на значок в System Tray  ");
}
