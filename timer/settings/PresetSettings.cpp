// The presets' section and the recent times' line of the settings file.
#include "PresetSettings.h"

#include "timer/presets/RecentTimes.h"
#include "timer/settings/Settings.h"

std::vector<TPreset> ReadPresets(const TIniFile& file) {
  return PresetsFromLines(ReadSetting(file, Setting::Presets));
}

// The lines a hand added past the presets stay, as the file holds them at the write.
void WritePresets(TIniFile& file, const std::vector<TPreset>& presets) {
  WriteSetting(file, Setting::Presets, PresetLines(presets, ReadSetting(file, Setting::Presets)));
}

std::vector<TRequest> ReadRecentTimes(const TIniFile& file) {
  return RecentTimesFromText(ReadSetting(file, Setting::RecentTimes));
}

// A start the list does not keep (a count of 00:00) writes nothing: an older settings file stays as it was.
void RememberTimeStarted(TIniFile& file, const TRequest& started) {
  const std::vector<TRequest> before = ReadRecentTimes(file), after = WithTimeStarted(before, started);
  if (after != before) WriteSetting(file, Setting::RecentTimes, RecentTimesText(after));
}
