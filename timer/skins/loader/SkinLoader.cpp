// The skin loader: unpacks the chosen skin archive beside the program and has it worn.
#include "SkinLoader.h"

#include <windows.h>

#include <utility>

#include "framework/base/StepMarks.h"
#include "framework/base/Utf16.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/Handles.h"
#include "framework/win/ProgramPath.h"
#include "timer/settings/Settings.h"
#include "timer/skins/VsSkinReader.h"

namespace {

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

TSkinLoader::TSkinLoader(const TIniFile& settings, TSkinWearer wearer)
    : settings_(settings), wearer_(std::move(wearer)) {}

TSkinLoader::~TSkinLoader() {
  if (unZip_) DeleteFolder(unZip_->DestDir());
}

// Clicks in the settings window can ask for a load while one is running (the extraction lets messages
// through): the running one finishes first, then the latest choice is loaded, even when the running one
// failed (its error is shown first). Once the program quits, nothing more is loaded or shown.
void TSkinLoader::Load() {
  if (running_) {
    requested_ = true;
    return;
  }
  struct TRunning {
    explicit TRunning(bool& running) : running_(running) { running_ = true; }
    ~TRunning() { running_ = false; }
    bool& running_;
  } running(running_);
  do {
    if (Application->Terminated()) return;
    requested_ = false;
    try {
      LoadOnce();
    } catch (const std::exception& error) {
      if (!requested_ || Application->Terminated()) throw;
      Application->ShowException(error);
    }
  } while (requested_);
}

void TSkinLoader::LoadOnce() {
  unZip_ = std::make_unique<TZipExtractor>();
  const std::string skinName = ReadSetting(settings_, Setting::Skin);
  unZip_->SetZipName(ArchivePath(skinName));
  unZip_->SetDestDir(ExtractionFolder(skinName));
  unZip_->DoAll = true;
  const TSkinLoadOutcome outcome = RunSkinLoad({
      .Extract =
          [this] {
            unZip_->UnZip();
            MarkStep("skin extraction");
          },
      .ReadsDescription = [this] { return ReadSetting(settings_, Setting::ReadSkinIni); },
      .ReadDescription = [this] { wearer_.ReadDescription(unZip_->DestDir() + "\\" + kSkinDescriptionName); },
      .LoadPictures = [this] { wearer_.LoadPictures(unZip_->DestDir() + "\\"); },
  });
  if (outcome.Warning != TSkinWarning::None)
    (void)MessageDlg(SkinWarningText(outcome.Warning, skinName), TMsgDlgType::mtWarning,
                     {TMsgDlgBtn::mbIgnore});
  wearer_.Worn(outcome.Warning);
  MarkStep("hints");
  DeleteFolder(unZip_->DestDir());
  MarkStep("scratch folder deleted");
}

void DeleteFolder(const std::string& folder) {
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
