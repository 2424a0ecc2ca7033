// The presets' rules: what a name may be, what its words must ask for, how the command line finds one.
#include "Presets.h"

#include "framework/base/Convert.h"
#include "framework/texts/Texts.h"

namespace {

// Turns the settings file's lines into presets and back, checks a preset by reading its words with
// the command line's grammar, and finds one by name. Loading checks nothing, so a broken preset
// shows only when CheckPreset runs on it, as ReadCommandLine does before starting one. No state is
// kept here: callers pass in the lists.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The settings file holds a preset as a line "name=words": a name with "=" would be cut there, one
// that starts with "[" or ";" would read as a section or a comment, blanks around it are dropped.
bool NameFitsTheFile(const std::string& name) {
  return name.find('=') == std::string::npos && name[0] != '[' && name[0] != ';' && Trimmed(name) == name &&
         name.find_first_of("\r\n") == std::string::npos;
}

std::string JoinedWords(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + Trimmed(argument);
  return joined;
}

}  // namespace

TPresetCheck CheckPreset(const TPreset& preset) {
  if (Trimmed(preset.Name).empty()) return {std::nullopt, Text("presets.error.noName")};
  if (!NameFitsTheFile(preset.Name)) return {std::nullopt, Text("presets.error.badName", {preset.Name})};
  // The grammar is asked before the presets, so a preset named "25m" could never be reached by its
  // name.
  if (IsCommandWord(preset.Name) || ReadCommandLine({preset.Name}).Request)
    return {std::nullopt, Text("presets.error.nameIsCommand", {preset.Name})};
  const TCommandLine read = ReadCommandLine({preset.Words});
  if (!read.Error.empty()) return {std::nullopt, read.Error};
  using K = TRequest::TKind;
  // Empty words and commands such as "stop" read without an error, yet set no time.
  if (!read.Request || (read.Request->Kind != K::Countdown && read.Request->Kind != K::Alarm))
    return {std::nullopt, Text("presets.error.notATime", {preset.Words})};
  return {read.Request, ""};
}

// Two passes, so "Tea" finds its own preset even when "tea" stands earlier; "TEA" gets whichever
// comes first. The pointer is into the caller's list and lasts only while that list is unchanged.
const TPreset* FindPreset(const std::vector<TPreset>& presets, const std::string& name) {
  for (const TPreset& preset : presets)
    if (preset.Name == name) return &preset;
  for (const TPreset& preset : presets)
    if (FoldAsciiCase(preset.Name) == FoldAsciiCase(name)) return &preset;
  return nullptr;
}

bool NameTaken(const std::vector<TPreset>& presets, const std::string& name, int except) {
  for (size_t i = 0; i < presets.size(); ++i)
    if (static_cast<int>(i) != except && FoldAsciiCase(presets[i].Name) == FoldAsciiCase(name)) return true;
  return false;
}

std::vector<TPreset> PresetsFromLines(const TPresetLines& lines) {
  std::vector<TPreset> presets;
  for (const auto& [name, words] : lines) {
    if (presets.size() == kMostPresets) break;
    presets.push_back({Trimmed(name), Trimmed(words)});
  }
  return presets;
}

TPresetLines PresetLines(const std::vector<TPreset>& presets, const TPresetLines& held) {
  TPresetLines lines;
  for (const TPreset& preset : presets) lines.emplace_back(preset.Name, preset.Words);
  if (held.size() > kMostPresets) lines.insert(lines.end(), held.begin() + kMostPresets, held.end());
  return lines;
}

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::vector<TPreset>& presets) {
  TCommandLine read = ReadCommandLine(arguments);
  // No arguments at all is no error either, and returns here without a request.
  if (read.Error.empty()) return read;
  const TPreset* preset = FindPreset(presets, JoinedWords(arguments));
  if (!preset) return read;
  TPresetCheck check = CheckPreset(*preset);
  if (!check.Request) return {std::nullopt, Text("presets.error.inPreset", {preset->Name, check.Error})};
  return {check.Request, ""};
}
