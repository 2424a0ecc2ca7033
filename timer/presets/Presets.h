// The user's presets: a name and the words of a request of the command line's grammar ("Чай" and "4m"),
// started in one click from the tray menu or by name from the command line. No windows.h here: the
// rules are tested natively, and the settings window, the tray menu and the command line share them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "timer/request/Request.h"

struct TPreset {
  std::string Name;
  std::string Words;
  bool operator==(const TPreset&) const = default;
};

// The most presets the settings file keeps (and the tray menu lists).
inline constexpr size_t kMostPresets = 20;

// A preset read: the request it starts, or the sentence that says what is wrong with it.
struct TPresetCheck {
  std::optional<TRequest> Request;
  std::string Error;
};

// The grammar reads the words, with its own message when it refuses them; a preset starts a countdown
// or the alarm clock, nothing else. The name must be one the settings file can hold as a key and that
// the command line does not read as its own words.
TPresetCheck CheckPreset(const TPreset& preset);

// The preset the command line names: its exact name, else the one whose name differs only in the
// letter case of Latin letters; none when no preset has the name.
const TPreset* FindPreset(const std::vector<TPreset>& presets, const std::string& name);

// Whether another preset than the one at `except` (an index, or -1) already has the name.
bool NameTaken(const std::vector<TPreset>& presets, const std::string& name, int except);

using TPresetLines = std::vector<std::pair<std::string, std::string>>;

// The settings file's lines of the presets' section, "name=words" in order, and back. Lines the file
// holds are kept as they are, even a broken preset, so that nothing a user wrote is lost; only the
// first kMostPresets lines are presets. Written back, the presets are followed by the lines the file
// holds past those (`held`, the section as it is now), unchanged.
std::vector<TPreset> PresetsFromLines(const TPresetLines& lines);
TPresetLines PresetLines(const std::vector<TPreset>& presets, const TPresetLines& held);

// The command line with the user's presets: the grammar's words first; arguments it refuses that
// name a preset start that preset, refused as the preset's own check says; any other refusal is the
// grammar's.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::vector<TPreset>& presets);
