// TSettingsHost: all the settings window reaches outside itself. It reads and writes the settings file;
// an option the main window shows too goes to the application as a command; every other changed option
// reaches only what it changes (the sound, the hotkeys, the skin, the main window's opacity, the texts).
#pragma once

#include <cstdint>

#include "framework/win/IniFile.h"
#include "timer/app/Command.h"
#include "timer/hotkeys/Hotkey.h"

class TSettingsHost {
 public:
  // The settings file every option is read from and written to.
  virtual TIniFile& Settings() = 0;
  // The mode and the power-off option, as the main window's switches give them.
  virtual void Execute(const TCommand& command) = 0;

  // Whether the alarm sound was opened at start-up; without it, the power-off holds for this run.
  virtual bool SoundReady() const = 0;
  virtual bool PowerOffForced() const = 0;
  // The sound the settings now choose, opened where a device can play it.
  virtual void ReopenAlarmSound() = 0;
  // The alarm's sound played once, as a test.
  virtual void PlayAlarmSound() = 0;

  // The global hotkeys taken again from the settings file.
  virtual void TakeHotkeys() = 0;
  // The system refused the action's combination at the last taking.
  virtual bool HotkeyRefused(THotkeyAction action) const = 0;

  // The skin the settings now choose, loaded.
  virtual void LoadSkin() = 0;

  // The main window's opacity: the one a fade-in reaches, whether the window is shown (as the user last
  // asked), and its alpha blending.
  virtual int FadeTarget() const = 0;
  virtual void SetFadeTarget(int opacity) = 0;
  virtual bool WindowShown() const = 0;
  virtual void SetAlphaBlend(bool on) = 0;
  virtual void SetAlphaBlendValue(uint8_t alpha) = 0;

  // Every text outside the settings window again, in the language now chosen.
  virtual void ShowTexts() = 0;

 protected:
  ~TSettingsHost() = default;
};
