// The install sequence.
#include "MyModule.h"
#include "Sequences.h"
#include "SystemCalls.h"

namespace {

// The uninstall command in quotes: unquoted, a path with a blank such as "C:\Program Files\..." lets
// Windows try "C:\Program.exe" first.
std::string UninstallCommand(const std::string& folder) {
  return "\"" + folder + "\\Versadil.exe\" -Uninstall";
}

}  // namespace

void Install(const ProcessValues& values) {
  const std::string& folder = values.InstallFolder;
  for (const char* name : {"Winamp v2.xx.zip", "Classic v2002.08.19.zip", "ReadMe.chm", "Timer.exe.manifest",
                           "Timer.exe", "Sound.wav", "Versadil.exe", "my.ttf", "Mono.zip"}) {
    if (FileExists(folder + "\\" + name)) DeleteFromFolder(folder, name);
  }

  // A pending removal is cancelled, so no second stage runs at the next logon.
  if (auto software = values.InstallRegistry.OpenKey("Software")) software->DeleteValue("Versadil.exe");
  if (FileExists(values.TempFolder + "\\Versadil.exe")) DeleteFromFolder(values.TempFolder, "Versadil.exe");
  RemoveRunOnceValue(values.InstallRegistry, "Versadil.exe");

  WriteUninstallEntry(values.InstallRegistry, "Timer Lumeva", UninstallCommand(folder));
  CreateFolder(folder);
  for (const char* name : {"Winamp v2.xx.zip", "Classic v2002.08.19.zip", "ReadMe.chm", "my.ttf", "Sound.wav",
                           "Timer.exe.manifest", "Timer.exe", "Mono.zip"}) {
    MoveIntoFolder(name, folder, name);
  }
  // The running installer stays where it is.
  (void)CopyFileNoOverwrite("Versadil.exe", folder + "\\Versadil.exe");

  StartProgram(folder + "\\Timer.exe", folder);
  ShowMessage("Обратите внимание на папку " + folder + " и на значок в System Tray  ");
}
