// Reading and writing the settings file's entries by their rows.
#include "Settings.h"

#include "framework/win/IniFile.h"

bool ReadSetting(const TIniFile& file, const TSetting<bool>& setting) {
  return file.ReadBool(setting.Section, setting.Key, setting.Default);
}

int32_t ReadSetting(const TIniFile& file, const TSetting<int32_t>& setting) {
  return file.ReadInteger(setting.Section, setting.Key, setting.Default);
}

std::string ReadSetting(const TIniFile& file, const TSetting<const char*>& setting) {
  return file.ReadString(setting.Section, setting.Key, setting.Default);
}

void WriteSetting(TIniFile& file, const TSetting<bool>& setting, bool value) {
  file.WriteBool(setting.Section, setting.Key, value);
}

void WriteSetting(TIniFile& file, const TSetting<int32_t>& setting, int32_t value) {
  file.WriteInteger(setting.Section, setting.Key, value);
}

void WriteSetting(TIniFile& file, const TSetting<const char*>& setting, const std::string& value) {
  file.WriteString(setting.Section, setting.Key, value);
}
