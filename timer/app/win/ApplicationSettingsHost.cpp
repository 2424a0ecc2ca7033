// What each changed option reaches: the application's settings file and commands, and the main window's
// sound, hotkeys, skin, opacity and texts.
#include "ApplicationSettingsHost.h"

#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"

TIniFile& TApplicationSettingsHost::Settings() { return application_.SettingsFile; }

void TApplicationSettingsHost::Execute(const TCommand& command) { application_.Execute(command); }

bool TApplicationSettingsHost::SoundReady() const { return application_.Window().SoundReady(); }

bool TApplicationSettingsHost::PowerOffForced() const { return application_.View().PowerOffForced; }

// Only where a device can play it, as at start-up.
void TApplicationSettingsHost::ReopenAlarmSound() {
  if (application_.Window().SoundDevicePresent()) application_.Window().OpenAlarmSound();
}

void TApplicationSettingsHost::PlayAlarmSound() { application_.Window().PlayAlarmSound(); }

void TApplicationSettingsHost::TakeHotkeys() { application_.Window().TakeHotkeys(); }

bool TApplicationSettingsHost::HotkeyRefused(THotkeyAction action) const {
  return application_.Window().HotkeyRefused(action);
}

void TApplicationSettingsHost::LoadSkin() { application_.Window().LoadSkin(); }

int TApplicationSettingsHost::FadeTarget() const { return application_.Window().FadeTarget(); }

void TApplicationSettingsHost::SetFadeTarget(int opacity) { application_.Window().SetFadeTarget(opacity); }

bool TApplicationSettingsHost::WindowShown() const { return application_.Window().Shown(); }

void TApplicationSettingsHost::SetAlphaBlend(bool on) { application_.Window().SetAlphaBlend(on); }

void TApplicationSettingsHost::SetAlphaBlendValue(uint8_t alpha) {
  application_.Window().SetAlphaBlendValue(alpha);
}

void TApplicationSettingsHost::ShowTexts() { application_.Window().ShowTexts(); }
