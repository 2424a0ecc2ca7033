// The settings file's entries, one row each, and the only way the program reads and writes them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// kSettingsFileName: the name every settings object opens.
#include "contract/Contract.h"

class TIniFile;

// One entry of the settings file: where it lives, its kind (the type) and the value an absent entry reads as.
template <typename T>
struct TSetting {
  const char* Section;
  const char* Key;
  T Default;
};

// A section that is a list of "key=value" lines of its own, read and written whole, in order.
struct TSectionSetting {
  const char* Section;
};

// Section and key names are matched without regard to letter case, so each entry has one spelling here.
namespace Setting {
inline constexpr TSetting<bool> AlphaBlend{"Form", "AlphaBlend", false};
inline constexpr TSetting<int32_t> AlphaBlendValue{"Form", "AlphaBlendValue", 200};
inline constexpr TSetting<const char*> Skin{"Form", "Skin", "Winamp v2.xx.zip"};
inline constexpr TSetting<bool> ReadSkinIni{"Form", "Skin.ini", true};
inline constexpr TSetting<bool> ShutDown{"Misc", "ShutDown", false};
inline constexpr TSetting<bool> LightShutdown{"Misc", "LightShutdown", false};
inline constexpr TSetting<bool> AsTimer{"Misc", "AsTimer", true};
inline constexpr TSetting<int32_t> AnimationSpeed{"Misc", "AnimationSpeed", 1};
// Which action "ShutDown" does: a word of EndActionWord; anything else reads as power off.
inline constexpr TSetting<const char*> EndAction{"Misc", "EndAction", "off"};
// Seconds the warning before an action appears ahead of the end: 0 (none) to 600.
inline constexpr TSetting<int32_t> WarningSeconds{"Misc", "WarningSeconds", 60};
// The program or file the action "program" starts or opens, and its arguments.
inline constexpr TSetting<const char*> EndProgram{"Misc", "EndProgram", ""};
inline constexpr TSetting<const char*> EndProgramArguments{"Misc", "EndProgramArguments", ""};
// The language the timer speaks, a code of kLanguages; empty (or any other): the user's Windows language.
inline constexpr TSetting<const char*> Language{kLanguageSection, kLanguageKey, ""};
// Minutes a snooze lets pass before ringing again: 1 to 60.
inline constexpr TSetting<int32_t> SnoozeMinutes{"Misc", "SnoozeMinutes", 5};
// The sound the alarm rings: a file the system's MCI plays; empty: "Sound.wav" beside the program.
inline constexpr TSetting<const char*> SoundFile{"Misc", "SoundFile", ""};
// The alarm sound's volume, 0 to 100 (held within them), for the timer's own sound only.
inline constexpr TSetting<int32_t> SoundVolume{"Misc", "SoundVolume", 100};
// The ring's sound rising to its volume over the first seconds.
inline constexpr TSetting<bool> SoundRising{"Misc", "SoundRising", false};
// The tray icon's notification when the time is up or a warning appears.
inline constexpr TSetting<bool> Notification{"Misc", "Notification", true};
// The user's presets, "name=words of the command line" a line, in the tray menu's order.
inline constexpr TSectionSetting Presets{"Presets"};
// The last times started, newest first: the command line's words, one blank between them.
inline constexpr TSetting<const char*> RecentTimes{"Misc", "RecentTimes", ""};
// The global hotkeys, each a combination such as "Ctrl+Alt+T" (timer/hotkeys); empty: none.
inline constexpr TSetting<const char*> HotkeyShow{"Misc", "HotkeyShow", ""};
inline constexpr TSetting<const char*> HotkeyStartStop{"Misc", "HotkeyStartStop", ""};
inline constexpr TSetting<const char*> HotkeyPause{"Misc", "HotkeyPause", ""};
inline constexpr TSetting<const char*> HotkeyAddFive{"Misc", "HotkeyAddFive", ""};
inline constexpr TSetting<const char*> HotkeyPreset{"Misc", "HotkeyPreset", ""};
}  // namespace Setting

bool ReadSetting(const TIniFile& file, const TSetting<bool>& setting);
int32_t ReadSetting(const TIniFile& file, const TSetting<int32_t>& setting);
std::string ReadSetting(const TIniFile& file, const TSetting<const char*>& setting);

void WriteSetting(TIniFile& file, const TSetting<bool>& setting, bool value);
void WriteSetting(TIniFile& file, const TSetting<int32_t>& setting, int32_t value);
void WriteSetting(TIniFile& file, const TSetting<const char*>& setting, const std::string& value);

using TSectionLines = std::vector<std::pair<std::string, std::string>>;
TSectionLines ReadSetting(const TIniFile& file, const TSectionSetting& setting);
void WriteSetting(TIniFile& file, const TSectionSetting& setting, const TSectionLines& lines);
