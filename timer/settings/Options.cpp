// Setting the options shared by the main window and the settings window.
#include "Options.h"

#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/settings/Settings.h"
#include "timer/settings/Unit2.h"

// A check box whose state changes runs its click handler, which comes back here with the same value
// and finds everything already set.
void SetPowerOffOption(bool on) {
  if (!on) PowerOffWithoutSound = false;  // the user's own choice from now on
  WriteSetting(Form1->SettingsFile, Setting::ShutDown, on);
  Form1->M1->SetDown(on);
  Form2->CheckBox3->SetChecked(on);
}

void SetTimerModeOption(bool timerMode) {
  WriteSetting(Form1->SettingsFile, Setting::AsTimer, timerMode);
  TimerMode = timerMode;
  Form1->M2->SetDown(timerMode);
  Form2->CheckBox4->SetChecked(timerMode);
}
