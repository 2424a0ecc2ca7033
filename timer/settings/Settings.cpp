// Reading and writing the settings file's entries by their rows.
#include "Settings.h"

#include "framework/base/Convert.h"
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

namespace {

// A value the file already holds is not written again: the write would change nothing, and where the
// file may not be written, the settings window's activation (which ticks each box whose setting is on,
// and so writes that setting back) would meet a refusal every time it comes to the front. An absent
// entry reads as each of two different defaults, so it never counts as holding the value.
void WriteText(TIniFile& file, const char* section, const char* key, const std::string& text) {
  if (file.ReadString(section, key, "0") == text && file.ReadString(section, key, "1") == text) return;
  file.WriteString(section, key, text);
}

}  // namespace

void WriteSetting(TIniFile& file, const TSetting<bool>& setting, bool value) {
  WriteText(file, setting.Section, setting.Key, value ? "1" : "0");
}

void WriteSetting(TIniFile& file, const TSetting<int32_t>& setting, int32_t value) {
  WriteText(file, setting.Section, setting.Key, IntToStr(value));
}

void WriteSetting(TIniFile& file, const TSetting<const char*>& setting, const std::string& value) {
  WriteText(file, setting.Section, setting.Key, value);
}

TSectionLines ReadSetting(const TIniFile& file, const TSectionSetting& setting) {
  return file.ReadSection(setting.Section);
}

// As with a single value, lines the file already holds are not written again.
void WriteSetting(TIniFile& file, const TSectionSetting& setting, const TSectionLines& lines) {
  if (file.ReadSection(setting.Section) == lines) return;
  file.WriteSection(setting.Section, lines);
}
