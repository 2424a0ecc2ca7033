// Reading the end's settings by their rows, each value brought into its range.
#include "EndSettings.h"

#include <algorithm>

#include "timer/settings/Settings.h"

TEndAction ReadEndAction(const TIniFile& file) {
  return EndActionFromWord(ReadSetting(file, Setting::EndAction)).value_or(TEndAction::PowerOff);
}

TEndPlan ReadEndPlan(const TIniFile& file) {
  return TEndPlan{
      .ActInsteadOfRinging = ReadSetting(file, Setting::ShutDown),
      .Action = ReadEndAction(file),
      .WarningSeconds = std::clamp(ReadSetting(file, Setting::WarningSeconds), 0, kLongestWarningSeconds),
  };
}

namespace {

// A path pasted as Explorer's "Copy as path" gives it comes in double quotes.
std::string Unquoted(std::string path) {
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') return path.substr(1, path.size() - 2);
  return path;
}

}  // namespace

TEndProgram ReadEndProgram(const TIniFile& file) {
  return TEndProgram{.Path = Unquoted(ReadSetting(file, Setting::EndProgram)),
                     .Arguments = ReadSetting(file, Setting::EndProgramArguments)};
}

int ReadSnoozeMinutes(const TIniFile& file) {
  return std::clamp(ReadSetting(file, Setting::SnoozeMinutes), 1, 60);
}
