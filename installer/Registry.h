// Registry access of the installer: keys opened for full access and created when missing.
#pragma once

#include <windows.h>

#include <cstdint>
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

  // Writes a string value (REG_SZ) or a number (REG_DWORD); raises ERegistryException when the system
  // refuses.
  void WriteString(const std::string& name, const std::string& value) const;
  void WriteNumber(const std::string& name, uint32_t value) const;
  // The string value, or "" when it is absent or not a string.
  std::string ReadString(const std::string& name) const;
  void DeleteValue(const std::string& name) const;

 private:
  UniqueRegistryKey handle_;
};

// Keys below one root, each opened for full access and created when missing, in one view of the
// registry: on 64-bit Windows a 32-bit program's keys under HKEY_LOCAL_MACHINE\Software are apart from
// a 64-bit one's, and a program's entries belong in the view of its own bitness, where its other half
// (the timer's autorun value) and the system's readers of that bitness look.
class Registry {
 public:
  explicit Registry(HKEY root, REGSAM view = 0) : root_(root), view_(view) {}

  // The key, or nothing when it can neither be opened nor created (for example without the rights).
  std::optional<RegistryKey> OpenKey(const std::string& path) const;
  // Deletes the key with everything below it.
  void DeleteKeyTree(const std::string& path) const;

 private:
  HKEY root_;
  REGSAM view_;
};
