// The skin loader: unpacks the chosen skin archive beside the program and applies it.
#include <windows.h>

#include "framework/base/Colors.h"
#include "framework/base/StepMarks.h"
#include "framework/base/Stream.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/Handles.h"
#include "framework/win/ZipExtractor.h"
#include "timer/main/MainWindow.h"
#include "timer/skins/SkinLoadOutcome.h"
#include "timer/skins/VsSkinReader.h"

namespace {

bool loadRunning = false;
bool loadRequested = false;

size_t FolderEnd(const std::string& name) {
  const size_t separator = name.find_last_of("\\/:");
  return separator == std::string::npos ? 0 : separator + 1;
}

// The skins lie beside the program, and the settings window stores bare names: such a name is looked
// for there, whatever the current directory is (at logon it is not the program's folder).
std::string ArchivePath(const std::string& name) {
  return FolderEnd(name) == 0 ? ProgramFolder() + "\\" + name : name;
}

// Only the name's last part, so the scratch folder is always a child of the program folder, and
// DeleteFolder can only ever empty that.
std::string ExtractionFolder(const std::string& name) {
  return ProgramFolder() + "\\tmp_" + name.substr(FolderEnd(name));
}

}  // namespace

// Clicks in the settings window can ask for a load while one is running (the extraction lets messages
// through): the running one finishes first, then the latest choice is loaded, even when the running one
// failed (its error is shown first). Once the program quits, nothing more is loaded or shown.
void TMainWindow::LoadSkin() {
  if (loadRunning) {
    loadRequested = true;
    return;
  }
  struct Running {
    Running() { loadRunning = true; }
    ~Running() { loadRunning = false; }
  } running;
  do {
    if (Application->Terminated()) return;
    loadRequested = false;
    try {
      LoadSkinOnce();
    } catch (const std::exception& error) {
      if (!loadRequested || Application->Terminated()) throw;
      Application->ShowException(error);
    }
  } while (loadRequested);
}

void TMainWindow::LoadSkinOnce() {
  SkinUnZip = std::make_unique<TZipExtractor>();
  const std::string skinName = ReadSetting(SettingsFile, Setting::Skin);
  SkinUnZip->SetZipName(ArchivePath(skinName));
  SkinUnZip->SetDestDir(ExtractionFolder(skinName));
  SkinUnZip->DoAll = true;
  const TSkinLoadOutcome outcome = RunSkinLoad({
      .Extract =
          [this] {
            SkinUnZip->UnZip();
            MarkStep("skin extraction");
          },
      .ReadsDescription = [this] { return ReadSetting(SettingsFile, Setting::ReadSkinIni); },
      .ReadDescription = [this] { Skin->ReadSkin(SkinUnZip->DestDir() + "\\" + kSkinDescriptionName); },
      .LoadPictures =
          [this] { VsComposer.Graphics().LoadFromFolder(SkinUnZip->DestDir() + "\\", AnsiToUtf8); },
  });
  if (outcome.Warning != TSkinWarning::None)
    (void)MessageDlg(SkinWarningText(outcome.Warning, skinName), TMsgDlgType::mtWarning,
                     {TMsgDlgBtn::mbIgnore});
  if (outcome.Warning == TSkinWarning::M2) Skin->SetMaskColor(clWhite);
  RegisterHints();  // the skin's controls have new places and hints
  MarkStep("hints");
  DeleteFolder(SkinUnZip->DestDir());
  MarkStep("scratch folder deleted");
}

void TMainWindow::DeleteFolder(const std::string& folder) {
  WIN32_FIND_DATAW found;
  const std::wstring wideFolder = Utf8ToWide(folder);
  UniqueFind search(FindFirstFileW((wideFolder + L"\\*.*").c_str(), &found));
  if (search) {
    do
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        DeleteExtractedFile(folder + "\\" + WideToUtf8(found.cFileName));
    while (FindNextFileW(search.get(), &found));
  }
  search.reset();
  (void)RemoveDirectoryW(wideFolder.c_str());
}
