// The two stages of the uninstall sequence.
#include "Distribution.h"
#include "MyModule.h"
#include "Sequences.h"
#include "SystemCalls.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/ProgramPath.h"

namespace {

// The timer writes its autorun value into the current user's Run key where the machine-wide one is closed
// to it, so both keys are cleared: a value left behind would start a deleted program at every logon.
void RemoveAutorunValues(const ProcessValues& values) {
  RemoveRunValue(values.InstallRegistry, kAutorunValue);
  RemoveRunValue(OpenUserRegistry(), kAutorunValue);
}

void FirstStage(ProcessValues& values) {
  values.InstallFolder = ProgramFolder();
  const std::string& folder = values.InstallFolder;

  // The uninstaller's own file stays: the second stage removes it.
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  CopyBetweenFolders(folder, kInstallerFile, values.TempFolder, kInstallerFile);
  RemoveUninstallEntry(values.InstallRegistry, kUninstallEntry);
  RemoveAutorunValues(values);
  // Quoted for the same reason as the uninstall command: the temporary folder may hold a blank.
  SetRunOnceValue(values.InstallRegistry, kInstallerFile,
                  "\"" + values.TempFolder + "\\" + kInstallerFile + "\" -Uninstall");
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    software->WriteString(kInstallerFile, folder);
  }

  const std::string settingsFile = values.WindowsFolder + "\\" + kSettingsFileName;
  if (AskYesNo(Text("installer.uninstall.deleteSettings", {settingsFile}) + "     ")) {
    DeleteFromFolder(values.WindowsFolder, kSettingsFileName);
  }
  ShowMessage(Text("installer.uninstall.pending") + "   ");
}

void SecondStage(ProcessValues& values) {
  if (auto software = values.InstallRegistry.OpenKey("Software")) {
    const std::string saved = software->ReadString(kInstallerFile);
    if (!saved.empty()) values.InstallFolder = saved;
    software->DeleteValue(kInstallerFile);
  }
  const std::string& folder = values.InstallFolder;
  for (const char* name : kDistributionFiles) DeleteFromFolder(folder, name);
  DeleteFromFolder(folder, kInstallerFile);
  RemoveEmptyFolder(folder);
  RemoveUninstallEntry(values.InstallRegistry, kUninstallEntry);
  RemoveAutorunValues(values);
}

}  // namespace

void Uninstall(ProcessValues& values) {
  // The system refuses to delete the file of a running program, so the copy that the first stage
  // registered finds itself still there: that is how it knows it is the second stage.
  DeleteFromFolder(values.TempFolder, kInstallerFile);
  if (FileExists(values.TempFolder + "\\" + kInstallerFile)) {
    SecondStage(values);
  } else {
    FirstStage(values);
  }
}
