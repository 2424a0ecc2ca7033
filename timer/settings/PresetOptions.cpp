// The presets' group of the settings window: the list as the settings file holds it, and each change
// (add, change, remove, move) checked as the command line would read it and written at once.
#include <utility>

#include "framework/base/Convert.h"
#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"
#include "timer/settings/EndActionOptions.h"
#include "timer/settings/PresetSettings.h"
#include "timer/settings/SettingsWindow.h"

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Refuse(const std::string& why) { (void)MessageDlg(why, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}); }

}  // namespace

// The file may have changed by hand, or by another copy of the program: its presets are shown, none
// chosen, while what the user typed in the fields stays.
void TSettingsWindow::ReadPresetOptions() {
  std::vector<TPreset> read = ReadPresets(host_.Settings());
  if (read == presets_) return;
  presets_ = std::move(read);
  ShowPresets(-1);
}

// A broken preset (written by hand) is listed with a mark, so that it can be put right or removed.
void TSettingsWindow::ShowPresets(int selected) {
  std::vector<std::string> rows;
  for (const TPreset& preset : presets_) {
    const std::string row = Text("presets.row", {preset.Name, preset.Words});
    rows.push_back(CheckPreset(preset).Request ? row : Text("settings.presets.broken", {row}));
  }
  PresetList->SetItems(std::move(rows));
  PresetList->SetItemIndex(selected);
  if (selected < 0) return;
  PresetNameEdit->SetText(presets_[static_cast<size_t>(selected)].Name);
  PresetWordsEdit->SetText(presets_[static_cast<size_t>(selected)].Words);
}

std::optional<TPreset> TSettingsWindow::PresetFromFields(int changed) {
  const TPreset preset{Trimmed(PresetNameEdit->Text()), Trimmed(PresetWordsEdit->Text())};
  if (const TPresetCheck check = CheckPreset(preset); !check.Request) {
    Refuse(check.Error);
    return std::nullopt;
  }
  if (NameTaken(presets_, preset.Name, changed)) {
    Refuse(Text("presets.error.nameTaken", {preset.Name}));
    return std::nullopt;
  }
  for (const std::string& text : {preset.Name, preset.Words}) {
    if (!FitsAnsiCodePage(text)) {
      Refuse(UnstorableProgramText(text));
      return std::nullopt;
    }
  }
  return preset;
}

// A write the file refuses is told by the settings file itself; the list goes on with the change until
// the next activation reads the file again.
void TSettingsWindow::StorePresets(std::vector<TPreset> presets, int selected) {
  WritePresets(host_.Settings(), presets);
  presets_ = std::move(presets);
  ShowPresets(selected);
}

void TSettingsWindow::PresetListClick(TObject*) { ShowPresets(PresetList->ItemIndex()); }

void TSettingsWindow::PresetAddButtonClick(TObject*) {
  if (presets_.size() >= kMostPresets) return Refuse(Text("presets.error.full", {IntToStr(kMostPresets)}));
  const std::optional<TPreset> preset = PresetFromFields(-1);
  if (!preset) return;
  std::vector<TPreset> presets = presets_;
  presets.push_back(*preset);
  StorePresets(std::move(presets), static_cast<int>(presets_.size()));
}

void TSettingsWindow::PresetChangeButtonClick(TObject*) {
  const int selected = PresetList->ItemIndex();
  if (selected < 0) return;
  const std::optional<TPreset> preset = PresetFromFields(selected);
  if (!preset) return;
  std::vector<TPreset> presets = presets_;
  presets[static_cast<size_t>(selected)] = *preset;
  StorePresets(std::move(presets), selected);
}

void TSettingsWindow::PresetRemoveButtonClick(TObject*) {
  const int selected = PresetList->ItemIndex();
  if (selected < 0) return;
  std::vector<TPreset> presets = presets_;
  presets.erase(presets.begin() + selected);
  StorePresets(std::move(presets), std::min(selected, static_cast<int>(presets.size()) - 1));
}

void TSettingsWindow::MovePreset(int by) {
  const int selected = PresetList->ItemIndex(), to = selected + by;
  if (selected < 0 || to < 0 || to >= static_cast<int>(presets_.size())) return;
  std::vector<TPreset> presets = presets_;
  std::swap(presets[static_cast<size_t>(selected)], presets[static_cast<size_t>(to)]);
  StorePresets(std::move(presets), to);
}

void TSettingsWindow::PresetUpButtonClick(TObject*) { MovePreset(-1); }
void TSettingsWindow::PresetDownButtonClick(TObject*) { MovePreset(1); }
