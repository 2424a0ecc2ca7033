// The commands' settings as rows of the settings table.
#include "FileSettings.h"

#include "framework/win/IniFile.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/PresetSettings.h"
#include "timer/settings/Settings.h"

TTimerMode TFileSettings::TimerMode() const {
  return ReadSetting(file_, Setting::AsTimer) ? TTimerMode::Countdown : TTimerMode::AlarmClock;
}

bool TFileSettings::PowerOffOption() const { return ReadSetting(file_, Setting::ShutDown); }

int TFileSettings::SnoozeMinutes() const { return ReadSnoozeMinutes(file_); }

TEndPlan TFileSettings::EndPlan() const { return ReadEndPlan(file_); }

void TFileSettings::WriteTimerMode(TTimerMode mode) {
  WriteSetting(file_, Setting::AsTimer, mode == TTimerMode::Countdown);
}

void TFileSettings::WritePowerOffOption(bool on) { WriteSetting(file_, Setting::ShutDown, on); }

void TFileSettings::WriteEndAction(TEndAction action) {
  WriteSetting(file_, Setting::EndAction, EndActionWord(action));
}

// The recent list is a convenience: a file that may not be written is told, and the count runs all the
// same.
void TFileSettings::RememberStarted(const TRequest& time) { RememberTimeStarted(file_, time); }
