// An INI file read whole into memory and queried by section and key.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// The text of an INI file, to build a reader without a file on disk.
struct TIniText {
  std::string Text;
};

// Reads an INI file once; later changes to the file are not seen. Section and key names match
// without regard to ASCII letter case; bytes beyond ASCII (ANSI letters) must match exactly.
// When a section header repeats, its keys join the first one; when a key repeats within a
// section, its first value counts.
class TMemIniFile {
 public:
  // Reads the whole file; raises EFOpenError when it cannot be opened.
  explicit TMemIniFile(const std::string& fileName);
  explicit TMemIniFile(const TIniText& text);

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  // A value that is not an integer (see TryStrToInt) reads as absent.
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
  // Read as an integer with 1 or 0 as default; true when not 0.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  // The line (counted from 1) whose value a read of the key returns, or 0 when the key is absent.
  int LineOf(const std::string& section, const std::string& key) const;

 private:
  struct Value {
    std::string Text;
    int Line;
  };
  using Section = std::map<std::string, Value>;  // by folded key name

  void Parse(const std::string& text);
  const Value* FindValue(const std::string& section, const std::string& key) const;

  std::map<std::string, Section> sections_;  // by folded section name
};
