// Settings in an INI file through the system's profile-file service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Every read asks the file afresh and every write reaches the file at once, so several objects (and several
// copies of the program) on the same file always see each other's changes. A bare file name means the
// Windows directory, as the service decides. Names and values are UTF-8 here and ANSI in the file.
class TIniFile {
 public:
  explicit TIniFile(const std::string& fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  // Called when the system refuses a write, which then leaves the file as it was and returns: the
  // owner decides how a refusal is told. Unset, a refused write raises EIniFileException.
  std::function<void()> OnWriteRefused;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // A whole section as its "key=value" lines, in the file's order (a line without "=" has an empty
  // value), and a section replaced by the lines given (none: the section goes).
  using TLines = std::vector<std::pair<std::string, std::string>>;
  TLines ReadSection(const std::string& section) const;
  void WriteSection(const std::string& section, const TLines& lines);

 private:
  void WriteRefused();

  std::string fileName_;
  std::string ansiFileName_;
};
