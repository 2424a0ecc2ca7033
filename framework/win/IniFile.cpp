// Settings in an INI file through the system's profile-file service.
#include "IniFile.h"

#include <windows.h>

#include "AnsiText.h"
#include "framework/base/Convert.h"
#include "framework/base/Exceptions.h"
#include "framework/texts/Texts.h"

namespace {

// The service cuts a value to one character less than the buffer.
constexpr DWORD kValueBufferSize = 2048;

}  // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName), ansiFileName_(Utf8ToAnsi(fileName)) {}

// The service may keep a cached copy of the file; a write with no section, key or value writes it out.
TIniFile::~TIniFile() { (void)WritePrivateProfileStringA(nullptr, nullptr, nullptr, ansiFileName_.c_str()); }

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  char buffer[kValueBufferSize];
  const DWORD length =
      GetPrivateProfileStringA(Utf8ToAnsi(section).c_str(), Utf8ToAnsi(key).c_str(),
                               Utf8ToAnsi(fallback).c_str(), buffer, kValueBufferSize, ansiFileName_.c_str());
  return AnsiToUtf8(std::string(buffer, length));
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const {
  return StrToIntDef(ReadString(section, key, ""), fallback);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (!WritePrivateProfileStringA(Utf8ToAnsi(section).c_str(), Utf8ToAnsi(key).c_str(),
                                  Utf8ToAnsi(value).c_str(), ansiFileName_.c_str())) {
    throw EIniFileException(Text("error.settingsFile.write", {fileName_}));
  }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}
