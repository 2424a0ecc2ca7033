// What each changed option reaches: the application's settings file, commands, sound, hotkeys, skin and
// texts, and the main window's opacity.
#include "ApplicationSettingsHost.h"

#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"

// Passes each call of the settings window on to the part of the application it concerns, and hands
// back that part's answer. It keeps no state besides the reference to the application, so each
// read gives the value of that moment. The window, hotkeys and skin loader are made in the
// application's constructor body, after this host, so calls that reach them must wait until then.
TIniFile& TApplicationSettingsHost::Settings() { return application_.SettingsFile; }

// The outcome may come back to the settings window: a changed mode or power-off option is shown
// there again.
void TApplicationSettingsHost::Execute(const TCommand& command) { application_.Execute(command); }

bool TApplicationSettingsHost::SoundReady() const { return application_.Sound().Ready(); }

// The forcing of this run, as after a start without sound, not the option saved in the file.
bool TApplicationSettingsHost::PowerOffForced() const { return application_.View().PowerOffForced; }

void TApplicationSettingsHost::ReopenAlarmSound() { application_.Sound().Reopen(); }

void TApplicationSettingsHost::PlayAlarmSound() { application_.Sound().Play(); }

void TApplicationSettingsHost::TakeHotkeys() { application_.Hotkeys().TakeHotkeys(); }

bool TApplicationSettingsHost::HotkeyRefused(THotkeyAction action) const {
  return application_.Hotkeys().HotkeyRefused(action);
}

void TApplicationSettingsHost::LoadSkin() { application_.Skins().Load(); }

int TApplicationSettingsHost::FadeTarget() const { return application_.Window().FadeTarget(); }

void TApplicationSettingsHost::SetFadeTarget(int opacity) { application_.Window().SetFadeTarget(opacity); }

bool TApplicationSettingsHost::WindowShown() const { return application_.Window().Shown(); }

void TApplicationSettingsHost::SetAlphaBlend(bool on) { application_.Window().SetAlphaBlend(on); }

void TApplicationSettingsHost::SetAlphaBlendValue(uint8_t alpha) {
  application_.Window().SetAlphaBlendValue(alpha);
}

// Renews the main window, the warning and the tray menu; the settings window is not among them.
void TApplicationSettingsHost::ShowTexts() { application_.ShowTexts(); }
