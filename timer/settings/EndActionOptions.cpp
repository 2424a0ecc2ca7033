// The end action's choice, its program and the warning's seconds in the settings window: shown from the
// settings file at each activation, written back as the user changes them.
#include "EndActionOptions.h"

#include <algorithm>

#include "framework/base/Convert.h"
#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"
#include "framework/win/HeldEvent.h"
#include "framework/win/OpenFileDialog.h"
#include "timer/power/win/EndActions.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"

namespace {

struct TEndActionChoice {
  TRadioButton* TSettingsWindow::*Choice;
  TEndAction Action;
};

constexpr TEndActionChoice kEndActionChoices[] = {
    {&TSettingsWindow::PowerOffChoice, TEndAction::PowerOff},
    {&TSettingsWindow::RestartChoice, TEndAction::Restart},
    {&TSettingsWindow::SleepChoice, TEndAction::Sleep},
    {&TSettingsWindow::HibernateChoice, TEndAction::Hibernate},
    {&TSettingsWindow::LockChoice, TEndAction::Lock},
    {&TSettingsWindow::SignOutChoice, TEndAction::SignOut},
    {&TSettingsWindow::StartProgramChoice, TEndAction::StartProgram},
};
static_assert(std::size(kEndActionChoices) == std::size(kEndActions));

// The system's open-file dialog, offering programs first.
std::optional<std::string> ChooseProgram(HWND owner, const std::string& current) {
  const std::string programs = Text("settings.powerOff.programFiles"),
                    all = Text("settings.powerOff.allFiles");
  const TFileKind kinds[] = {{programs.c_str(), "*.exe;*.com;*.bat;*.cmd"}, {all.c_str(), "*.*"}};
  return ChooseFileToOpen(owner, current, kinds);
}

// Writes the field's text where the file can hold it; else the user is told why and the field shows the
// stored text again.
void StoreProgramText(TIniFile& file, const TSetting<const char*>& setting, TEdit* field) {
  const std::string stored = ReadSetting(file, setting);
  if (field->Text() == stored) return;
  if (!FitsAnsiCodePage(field->Text())) {
    const std::string refused = field->Text();
    field->SetText(stored);
    (void)MessageDlg(UnstorableProgramText(refused), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return;
  }
  WriteSetting(file, setting, field->Text());
}

}  // namespace

int WarningSecondsFromText(const std::string& text) {
  int32_t seconds = 0;
  if (TryStrToInt(text, seconds)) return std::clamp(seconds, 0, kLongestWarningSeconds);
  // Digits past any integer are past the longest warning too.
  const bool digits =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? kLongestWarningSeconds : 0;
}

std::string UnstorableProgramText(const std::string& text) {
  return Text("settings.powerOff.unstorableText", {text, kSettingsFileName});
}

// Sleep and hibernation only where the system offers them now; the file may still name one.
void TSettingsWindow::ShowEndActionChoices() {
  for (const TEndActionChoice& c : kEndActionChoices) {
    const bool available = EndActionAvailable(c.Action);
    const std::string name = EndActionName(c.Action);
    (this->*c.Choice)->SetCaption(available ? name : Text("settings.powerOff.unavailableAction", {name}));
    (this->*c.Choice)->SetEnabled(available);
  }
}

// A word the program does not know shows power off, the action it stands for, and stays in the file
// until the user chooses; the seconds show as the timer reads them.
void TSettingsWindow::ReadEndActionOptions() {
  const TIniFile& file = host_.Settings();
  const TEndAction action = ReadEndAction(file);
  for (const TEndActionChoice& c : kEndActionChoices)
    if (c.Action == action) {
      // Shown without its handler running: what the file holds is not a choice of the user's.
      const THeldEvent held((this->*c.Choice)->OnClick);
      (this->*c.Choice)->SetChecked(true);
    }
  ProgramEdit->SetText(ReadSetting(file, Setting::EndProgram));
  ArgumentsEdit->SetText(ReadSetting(file, Setting::EndProgramArguments));
  WarningEdit->SetText(IntToStr(ReadEndPlan(file).WarningSeconds));
}

void TSettingsWindow::EndActionChoiceClick(TObject* sender) {
  for (const TEndActionChoice& c : kEndActionChoices)
    if (sender == this->*c.Choice)
      WriteSetting(host_.Settings(), Setting::EndAction, EndActionWord(c.Action));
}

void TSettingsWindow::ProgramEditExit(TObject*) {
  StoreProgramText(host_.Settings(), Setting::EndProgram, ProgramEdit);
}

void TSettingsWindow::ArgumentsEditExit(TObject*) {
  StoreProgramText(host_.Settings(), Setting::EndProgramArguments, ArgumentsEdit);
}

void TSettingsWindow::ProgramBrowseButtonClick(TObject*) {
  const std::optional<std::string> chosen = ChooseProgram(Handle(), ProgramEdit->Text());
  if (!chosen) return;
  ProgramEdit->SetText(*chosen);
  StoreProgramText(host_.Settings(), Setting::EndProgram, ProgramEdit);
}

// Each change is written held within the range, so the file never holds a number the timer would refuse.
void TSettingsWindow::WarningEditChange(TObject*) {
  WriteSetting(host_.Settings(), Setting::WarningSeconds, WarningSecondsFromText(WarningEdit->Text()));
}

// Leaving the field shows the number written.
void TSettingsWindow::WarningEditExit(TObject*) {
  WarningEdit->SetText(IntToStr(WarningSecondsFromText(WarningEdit->Text())));
}
