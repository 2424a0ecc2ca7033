// Setting the options shared by the main window and the settings window.
#include "Options.h"

#include "timer/main/MainWindow.h"
#include "timer/settings/Language.h"
#include "timer/settings/Settings.h"
#include "timer/settings/SettingsWindow.h"

// A check box whose state changes runs its click handler, which comes back here with the same value
// and finds everything already set.
void SetPowerOffOption(bool on) {
  if (!on) MainWindow->Core.SetPowerOffForced(false);  // the user's own choice from now on
  WriteSetting(MainWindow->SettingsFile, Setting::ShutDown, on);
  MainWindow->PowerOffSwitch->SetDown(on);
  SettingsWindow->PowerOffBox->SetChecked(on);
}

void SetTimerModeOption(bool timerMode) {
  WriteSetting(MainWindow->SettingsFile, Setting::AsTimer, timerMode);
  MainWindow->Core.SetMode(timerMode ? TTimerMode::Countdown : TTimerMode::AlarmClock);
  MainWindow->TimerModeSwitch->SetDown(timerMode);
  SettingsWindow->TimerModeBox->SetChecked(timerMode);
}

void SetLanguageOption(const std::string& code) {
  WriteSetting(MainWindow->SettingsFile, Setting::Language, code);
  UseLanguage(ChosenLanguage(MainWindow->SettingsFile));
  MainWindow->ShowTexts();
  SettingsWindow->ShowTexts();
}
