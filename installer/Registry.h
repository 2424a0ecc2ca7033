// Registry access of the installer: keys opened for full access and created when missing.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/win/Handles.h"

// A value write that the system refused after its key was opened.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// An open registry key; closed when the owner goes.
class RegistryKey {
 public:
  explicit RegistryKey(HKEY handle) : handle_(handle) {}

  // Writes a string value (REG_SZ); raises ERegistryException when the system refuses.
  void WriteString(const std::string& name, const std::string& value) const;
  // The string value, or "" when it is absent or not a string.
  std::string ReadString(const std::string& name) const;
  void DeleteValue(const std::string& name) const;

 private:
  UniqueRegistryKey handle_;
};

// Keys below one root, each opened for full access and created when missing.
class Registry {
 public:
  explicit Registry(HKEY root) : root_(root) {}

  // The key, or nothing when it can neither be opened nor created (for example without the rights).
  std::optional<RegistryKey> OpenKey(const std::string& path) const;
  // Deletes the key with everything below it.
  void DeleteKeyTree(const std::string& path) const;

 private:
  HKEY root_;
};
