// The global hotkeys as the settings file holds them, read afresh whenever asked; a value of nonsense
// reads as none and stays in the file until the user sets that hotkey.
#pragma once

#include "timer/hotkeys/Hotkey.h"
#include "timer/settings/Settings.h"

class TIniFile;

const TSetting<const char*>& HotkeySetting(THotkeyAction action);
THotkey ReadHotkey(const TIniFile& file, THotkeyAction action);
void WriteHotkey(TIniFile& file, THotkeyAction action, THotkey hotkey);
