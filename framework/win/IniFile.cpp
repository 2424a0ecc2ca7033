// Settings in an INI file through the system's profile-file service.
#include "IniFile.h"

#include <windows.h>

#include <algorithm>

#include "AnsiText.h"
#include "framework/base/Convert.h"
#include "framework/base/Exceptions.h"
#include "framework/texts/Texts.h"

namespace {

// The service cuts a value to one character less than the buffer.
constexpr DWORD kValueBufferSize = 2048;
// The most a section's lines can be, as the service reads a section.
constexpr DWORD kSectionBufferSize = 32767;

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
                                  Utf8ToAnsi(value).c_str(), ansiFileName_.c_str()))
    WriteRefused();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

TIniFile::TLines TIniFile::ReadSection(const std::string& section) const {
  std::string buffer(kSectionBufferSize, '\0');
  const DWORD length = GetPrivateProfileSectionA(Utf8ToAnsi(section).c_str(), buffer.data(),
                                                 kSectionBufferSize, ansiFileName_.c_str());
  buffer.resize(length);
  TLines lines;
  for (size_t at = 0; at < buffer.size();) {
    const size_t end = std::min(buffer.find('\0', at), buffer.size());
    const std::string line = AnsiToUtf8(buffer.substr(at, end - at));
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
      lines.emplace_back(line, "");
    else
      lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    at = end + 1;
  }
  return lines;
}

// The service takes the lines one after another, each ended by a zero, and a zero after the last.
void TIniFile::WriteSection(const std::string& section, const TLines& lines) {
  std::string block;
  for (const auto& [key, value] : lines) block += Utf8ToAnsi(key + "=" + value) + '\0';
  block += '\0';
  const BOOL written =
      lines.empty()
          ? WritePrivateProfileStringA(Utf8ToAnsi(section).c_str(), nullptr, nullptr, ansiFileName_.c_str())
          : WritePrivateProfileSectionA(Utf8ToAnsi(section).c_str(), block.data(), ansiFileName_.c_str());
  if (!written) WriteRefused();
}

void TIniFile::WriteRefused() {
  if (!OnWriteRefused) throw EIniFileException(Text("error.settingsFile.write", {fileName_}));
  OnWriteRefused();
}
