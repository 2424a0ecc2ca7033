// The alarm's sound in the settings window: the file the settings hold, chosen by typing or with the
// system's open-file dialog, checked, written and opened at once; a test plays it.
#include <optional>

#include "framework/base/Convert.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"
#include "framework/win/HeldEvent.h"
#include "framework/win/OpenFileDialog.h"
#include "timer/settings/EndActionOptions.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"
#include "timer/sound/WaveVolume.h"

namespace {

// Digits past any integer are past 100 too; no digits are 0.
int VolumeFromText(const std::string& text) {
  int32_t volume = 0;
  if (TryStrToInt(text, volume)) return HeldVolume(volume);
  return text.empty() ? 0 : 100;
}

// The system's open-file dialog, offering what MCI commonly plays first.
std::optional<std::string> ChooseSound(HWND owner, const std::string& current) {
  const std::string sounds = Text("settings.sound.files"), all = Text("settings.powerOff.allFiles");
  const TFileKind kinds[] = {{sounds.c_str(), "*.wav;*.mp3;*.mid;*.midi;*.wma"}, {all.c_str(), "*.*"}};
  return ChooseFileToOpen(owner, current, kinds);
}

// A text that is no file (a folder, nothing) or that the settings file cannot hold is refused with the
// reason, and the field shows the stored file again; an empty one is "Sound.wav".
void StoreSoundFile(TSettingsHost& host, TEdit* field) {
  TIniFile& file = host.Settings();
  const std::string stored = ReadSetting(file, Setting::SoundFile), text = field->Text();
  if (text == stored) return;
  std::string refusal;
  if (!text.empty() && !FileExists(text))
    refusal = Text("settings.sound.notAFile", {text});
  else if (!FitsAnsiCodePage(text))
    refusal = UnstorableProgramText(text);
  if (!refusal.empty()) {
    field->SetText(stored);
    (void)MessageDlg(refusal, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return;
  }
  WriteSetting(file, Setting::SoundFile, text);
  host.ReopenAlarmSound();
}

}  // namespace

void TSettingsWindow::ReadSoundOptions() {
  SoundEdit->SetText(ReadSetting(host_.Settings(), Setting::SoundFile));
  VolumeEdit->SetText(IntToStr(HeldVolume(ReadSetting(host_.Settings(), Setting::SoundVolume))));
  // Shown without its handler: showing what the file holds writes nothing.
  const THeldEvent held(RisingBox->OnClick);
  RisingBox->SetChecked(ReadSetting(host_.Settings(), Setting::SoundRising));
}

void TSettingsWindow::RisingBoxClick(TObject*) {
  WriteSetting(host_.Settings(), Setting::SoundRising, RisingBox->Checked());
}

// Each change is written held within 0 and 100, so the file never holds a volume the timer would hold
// otherwise; the sound is opened at it when the user leaves the field (or tests it).
void TSettingsWindow::VolumeEditChange(TObject*) {
  WriteSetting(host_.Settings(), Setting::SoundVolume, VolumeFromText(VolumeEdit->Text()));
}

void TSettingsWindow::VolumeEditExit(TObject*) {
  VolumeEdit->SetText(IntToStr(VolumeFromText(VolumeEdit->Text())));
  host_.ReopenAlarmSound();
}

void TSettingsWindow::SoundEditExit(TObject*) { StoreSoundFile(host_, SoundEdit); }

void TSettingsWindow::SoundBrowseButtonClick(TObject*) {
  const std::optional<std::string> chosen = ChooseSound(Handle(), SoundEdit->Text());
  if (!chosen) return;
  SoundEdit->SetText(*chosen);
  StoreSoundFile(host_, SoundEdit);
}

// What the fields say counts before the test: the user need not leave them first.
void TSettingsWindow::SoundTestButtonClick(TObject*) {
  StoreSoundFile(host_, SoundEdit);
  host_.ReopenAlarmSound();
  host_.PlayAlarmSound();
}
