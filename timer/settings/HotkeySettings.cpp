/*
 * Finds the settings row of a hotkey action; reading and writing both go through it, so they meet
 * at the same entry.
 */
#include "timer/settings/HotkeySettings.h"

#include "framework/win/IniFile.h"

const TSetting<const char*>& HotkeySetting(THotkeyAction action) {
  switch (action) {
    case THotkeyAction::ShowHide:
      return Setting::HotkeyShow;
    case THotkeyAction::StartStop:
      return Setting::HotkeyStartStop;
    case THotkeyAction::PauseResume:
      return Setting::HotkeyPause;
    case THotkeyAction::AddFiveMinutes:
      return Setting::HotkeyAddFive;
    // Shares the return after the switch, which gives a value outside the enumeration a row too.
    case THotkeyAction::FirstPreset:
      break;
  }
  return Setting::HotkeyPreset;
}

THotkey ReadHotkey(const TIniFile& file, THotkeyAction action) {
  return HotkeyFromText(ReadSetting(file, HotkeySetting(action)));
}

// The new text replaces whatever the entry held, nonsense included.
void WriteHotkey(TIniFile& file, THotkeyAction action, THotkey hotkey) {
  WriteSetting(file, HotkeySetting(action), HotkeyText(hotkey));
}
