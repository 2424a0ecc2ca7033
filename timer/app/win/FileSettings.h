// The settings the commands read and write, in the settings file.
#pragma once

#include "timer/app/ApplicationState.h"

// Answers the application state's questions about settings from the file at each call and writes
// changes to it, keeping no values of its own.
class TIniFile;

class TFileSettings : public TAppSettings {
 public:
  explicit TFileSettings(TIniFile& file) : file_(file) {}

  TTimerMode TimerMode() const override;
  bool PowerOffOption() const override;
  int SnoozeMinutes() const override;
  TEndPlan EndPlan() const override;
  void WriteTimerMode(TTimerMode mode) override;
  void WritePowerOffOption(bool on) override;
  void WriteEndAction(TEndAction action) override;
  void RememberStarted(const TRequest& time) override;

 private:
  // Not owned: the file must outlive this object.
  TIniFile& file_;
};
