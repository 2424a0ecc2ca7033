// The settings window's host as the application gives it: the one place where a changed option is sent
// on to the part of the program it changes.
#pragma once

#include "timer/settings/SettingsHost.h"

class TTimerApplication;

class TApplicationSettingsHost : public TSettingsHost {
 public:
  explicit TApplicationSettingsHost(TTimerApplication& application) : application_(application) {}

  TIniFile& Settings() override;
  void Execute(const TCommand& command) override;
  bool SoundReady() const override;
  bool PowerOffForced() const override;
  void ReopenAlarmSound() override;
  void PlayAlarmSound() override;
  void TakeHotkeys() override;
  bool HotkeyRefused(THotkeyAction action) const override;
  void LoadSkin() override;
  int FadeTarget() const override;
  void SetFadeTarget(int opacity) override;
  bool WindowShown() const override;
  void SetAlphaBlend(bool on) override;
  void SetAlphaBlendValue(uint8_t alpha) override;
  void ShowTexts() override;

 private:
  TTimerApplication& application_;
};
