// What a screen reader finds in the settings window beyond what the system's check boxes, radio buttons
// and list box say themselves: the fold-out groups, their arrows, the opacity slider, the end action's
// fields and the language list, named by their labels, and the button that looks for the program, whose
// caption is "…". Each text is looked up as it is read, so it is in the language chosen last.
#include <oleacc.h>

#include "framework/texts/Texts.h"
#include "timer/forms/SettingsWindowDescription.h"
#include "timer/settings/SettingsWindow.h"

namespace {

constexpr char kUnfold[] = "settings.reader.unfold";
constexpr char kFold[] = "settings.reader.fold";

TDescribeEvent Arrow(const char* action) {
  return [action](TControl*, TAccessibleDescription& d) {
    d.Name = Text(action);
    d.Description.clear();
    d.DefaultAction = Text(action);
  };
}

}  // namespace

void TSettingsWindow::DescribeForScreenReaders() {
  for (const TFoldOutGroupRow<TSettingsWindow>& group : FoldOutGroups(kSettingsWindowDescription.Controls)) {
    (this->*group.Tab)->OnDescribe = [&group](TControl*, TAccessibleDescription& d) {
      d.Name = Text(group.ReaderName);
      d.Description = group.ReaderDescription[0] ? Text(group.ReaderDescription) : "";
      d.State |= STATE_SYSTEM_COLLAPSED;
      d.DefaultAction = Text(kUnfold);
    };
    (this->*group.Options)->OnDescribe = [&group](TControl*, TAccessibleDescription& d) {
      d.Name = Text(group.ReaderName);
      d.Role = ROLE_SYSTEM_GROUPING;
      d.State |= STATE_SYSTEM_EXPANDED;
      d.DefaultAction = Text(kFold);
    };
    (this->*group.TabArrow)->OnDescribe = Arrow(kUnfold);
    (this->*group.OptionsArrow)->OnDescribe = Arrow(kFold);
  }
  // The slider's label names it, as the fields' labels name them and the language list's its own.
  auto namedBy = [](TLabel* label) {
    return [label](TControl*, TAccessibleDescription& d) { d.Name = label->Caption(); };
  };
  OpacitySlider->OnDescribe = namedBy(OpacityLabel);
  ProgramEdit->OnDescribe = namedBy(ProgramLabel);
  ArgumentsEdit->OnDescribe = namedBy(ArgumentsLabel);
  LanguageList->OnDescribe = namedBy(LanguageLabel);
  SoundEdit->OnDescribe = namedBy(SoundLabel);
  VolumeEdit->OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Name = Text("settings.sound.volumeName", {VolumeLabel->Caption()});
  };
  SoundBrowseButton->OnDescribe = [](TControl*, TAccessibleDescription& d) {
    d.Name = Text("settings.sound.browseName");
  };
  PresetNameEdit->OnDescribe = namedBy(PresetNameLabel);
  PresetWordsEdit->OnDescribe = namedBy(PresetWordsLabel);
  // The list is the group's; a broken preset's row says so in words, not by its mark.
  PresetList->OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Name = Text("settings.presets.name");
    const int row = PresetList->ItemIndex();
    if (row < 0 || row >= static_cast<int>(Presets().size())) return;
    const TPreset& preset = Presets()[static_cast<size_t>(row)];
    const std::string words = Text("presets.row", {preset.Name, preset.Words});
    d.Value = CheckPreset(preset).Request ? words : Text("settings.presets.brokenName", {words});
  };
  // The warning's field says its unit.
  WarningEdit->OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Name = Text("settings.powerOff.warningName", {WarningLabel->Caption()});
  };
  ProgramBrowseButton->OnDescribe = [](TControl*, TAccessibleDescription& d) {
    d.Name = Text("settings.powerOff.browseName");
  };
  DescribeHotkeysForScreenReaders();
}
