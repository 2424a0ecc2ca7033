// TRegistry: one open key at a time below a root key, with string values.
#pragma once

#include <windows.h>

#include <string>

#include "Handles.h"

class TRegistry {
 public:
  explicit TRegistry(REGSAM access = KEY_ALL_ACCESS) : access_(access) {}

  HKEY RootKey = HKEY_CURRENT_USER;

  // Opens a key with the accessor's rights, creating it when allowed and missing; a leading
  // backslash makes the path absolute below the root (every path is). Closes any key open before.
  // False when the key cannot be opened with those rights.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey() { current_.reset(); }

  bool ValueExists(const std::string& name) const;
  // Raises an error when the value cannot be written.
  void WriteString(const std::string& name, const std::string& value);
  // False when there was no such value or it could not be deleted.
  bool DeleteValue(const std::string& name);

 private:
  REGSAM access_;
  UniqueRegistryKey current_;
};
