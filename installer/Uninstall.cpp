// The two stages of the uninstall sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "Sequences.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"
#include "framework/win/ProgramPath.h"

namespace {

void FirstStage(ProcessValues& values) {
  values.InstallFolder = ProgramFolder();
  const std::string& folder = values.InstallFolder;

  // The uninstaller's own file stays: the second stage removes it.
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  CopyBetweenFolders(folder, "Versadil.exe", values.TempFolder, "Versadil.exe");
  RemoveUninstallEntry(values.InstallRegistry, "Timer Lumeva");
  RemoveRunValue(values.InstallRegistry, "Timer");
  // Quoted for the same reason as the uninstall command: the temporary folder may hold a blank.
  SetRunOnceValue(values.InstallRegistry, "Versadil.exe",
                  "\"" + values.TempFolder + "\\Versadil.exe\" -Uninstall");
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    software->WriteString("Versadil.exe", folder);
  }

  const std::string settingsFile = values.WindowsFolder + "\\ORV.ini";
  if (AskYesNo("Удалить файл настройки программы " + settingsFile + " ?     ")) {
    DeleteFromFolder(values.WindowsFolder, "ORV.ini");
  }
  ShowMessage(
      "Полностью программа будет удалена после перезагрузки компьютера... или при следующем Log On в Windows "
      "NT   ");
}

void SecondStage(ProcessValues& values) {
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    const std::string saved = software->ReadString("Versadil.exe");
    if (!saved.empty()) values.InstallFolder = saved;
    software->DeleteValue("Versadil.exe");
  }
  const std::string& folder = values.InstallFolder;
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  DeleteFromFolder(folder, kInstallerFile);
  RemoveEmptyFolder(folder);
  RemoveUninstallEntry(values.InstallRegistry, "Timer Lumeva");
  RemoveRunValue(values.InstallRegistry, "Timer");
}

}  // namespace

void Uninstall(ProcessValues& values) {
  // The system refuses to delete the file of a running program, so the copy that the first stage
  // registered finds itself still there: that is how it knows it is the second stage.
  DeleteFromFolder(values.TempFolder, "Versadil.exe");
  if (FileExists(values.TempFolder + "\\Versadil.exe")) {
    SecondStage(values);
  } else {
    FirstStage(values);
  }
}
