// Setting the options shared by the main window and the settings window.
#include "Options.h"

#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Language.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"

void SetPowerOffOption(bool on) { MainWindow->OnCommand(Command::PowerOff(on)); }

void SetTimerModeOption(bool timerMode) {
  MainWindow->OnCommand(Command::Mode(timerMode ? TTimerMode::Countdown : TTimerMode::AlarmClock));
}

// A check box whose state changes runs its click handler, which gives the same command again and
// finds everything already set.
void ShowPowerOffOption(bool on) {
  if (SettingsWindow) SettingsWindow->PowerOffBox->SetChecked(on);
}

void ShowTimerModeOption(bool timerMode) {
  if (SettingsWindow) SettingsWindow->TimerModeBox->SetChecked(timerMode);
}

void SetLanguageOption(const std::string& code) {
  WriteSetting(MainWindow->SettingsFile, Setting::Language, code);
  UseLanguage(ChosenLanguage(MainWindow->SettingsFile));
  MainWindow->OnCommand(Command::ShowTexts());
  SettingsWindow->ShowTexts();
}
