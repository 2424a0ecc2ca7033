// Registry access of the installer through the wide registry functions.
#include "Registry.h"

#include <vector>

#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"

void RegistryKey::WriteString(const std::string& name, const std::string& value) const {
  const std::wstring data = Utf8ToWide(value);
  // The size counts the terminating null, as string values carry it.
  const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  // For the value "ab" the size passed is (2 + 1) * 2 = 6 bytes.
  const LONG result = RegSetValueExW(handle_.get(), Utf8ToWide(name).c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(data.c_str()), bytes);
  if (result != ERROR_SUCCESS) throw ERegistryException(Text("installer.error.registryWrite", {name}));
}

void RegistryKey::WriteNumber(const std::string& name, uint32_t value) const {
  const DWORD data = value;
  const LONG result = RegSetValueExW(handle_.get(), Utf8ToWide(name).c_str(), 0, REG_DWORD,
                                     reinterpret_cast<const BYTE*>(&data), sizeof(data));
  if (result != ERROR_SUCCESS) throw ERegistryException(Text("installer.error.registryWrite", {name}));
}

std::string RegistryKey::ReadString(const std::string& name) const {
  const std::wstring wideName = Utf8ToWide(name);
  DWORD type = 0;
  DWORD bytes = 0;
  // Without a buffer this call yields only the type and the size in bytes, from which the buffer
  // below is made.
  if (RegQueryValueExW(handle_.get(), wideName.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS)
    return "";
  // An expandable string is returned as stored, its %variables% not replaced.
  if (type != REG_SZ && type != REG_EXPAND_SZ) return "";
  // Six stored bytes give 6 / 2 + 1 = 4 elements, all zero at first.
  std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 1, L'\0');
  // The size passed is still the stored one, without the extra element, so the call cannot
  // overwrite that last zero. A value that has grown since the first call does not fit and reads
  // as "".
  if (RegQueryValueExW(handle_.get(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &bytes) != ERROR_SUCCESS) {
    return "";
  }
  // The stored data need not end with a null; the extra element guarantees one.
  return WideToUtf8(data.data());
}

// The result is dropped, so deleting a value that is not there does nothing.
void RegistryKey::DeleteValue(const std::string& name) const {
  (void)RegDeleteValueW(handle_.get(), Utf8ToWide(name).c_str());
}

std::optional<RegistryKey> Registry::OpenKey(const std::string& path) const {
  HKEY handle = nullptr;
  // One call both opens and creates, so callers cannot tell a new key from an old one. A view_ of
  // 0 adds no flag and leaves the choice of view to the system.
  if (RegCreateKeyExW(root_, Utf8ToWide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS | view_, nullptr, &handle, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Built in place, so the handle has a single owner from the start and is closed once.
  return std::optional<RegistryKey>(std::in_place, handle);
}

void Registry::DeleteKeyTree(const std::string& path) const {
  const std::wstring widePath = Utf8ToWide(path);
  HKEY handle = nullptr;
  // Opened without creating, unlike OpenKey: a missing key ends the step here. The inner block
  // then closes the handle before the key itself is deleted; the tree goes first because
  // RegDeleteKeyExW refuses a key that still has subkeys.
  if (RegOpenKeyExW(root_, widePath.c_str(), 0, KEY_ALL_ACCESS | view_, &handle) != ERROR_SUCCESS) return;
  {
    const UniqueRegistryKey key(handle);
    // What lies below the key, then the key itself, each in this accessor's view.
    (void)RegDeleteTreeW(key.get(), nullptr);
  }
  (void)RegDeleteKeyExW(root_, widePath.c_str(), view_, 0);
}
