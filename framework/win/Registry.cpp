// Registry keys and string values through the wide registry functions.
#include "Registry.h"

#include "AnsiText.h"
#include "framework/base/Exceptions.h"
#include "framework/texts/Texts.h"

// The methods share the one key in current_. OpenKey closes the old key before trying the new one,
// so after a failure none is open: ValueExists and DeleteValue then return false, and WriteString
// raises.
bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  CloseKey();
  // "\Software\Demo" and "Software\Demo" open the same key; only one leading backslash is dropped.
  const std::wstring path = Utf8ToWide(!key.empty() && key[0] == '\\' ? key.substr(1) : key);
  HKEY opened = nullptr;
  const LONG result = canCreate ? RegCreateKeyExW(RootKey, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                  access_, nullptr, &opened, nullptr)
                                : RegOpenKeyExW(RootKey, path.c_str(), 0, access_, &opened);
  if (result != ERROR_SUCCESS) return false;
  current_.reset(opened);
  return true;
}

bool TRegistry::ValueExists(const std::string& name) const {
  return current_ && RegQueryValueExW(current_.get(), Utf8ToWide(name).c_str(), nullptr, nullptr, nullptr,
                                      nullptr) == ERROR_SUCCESS;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  const std::wstring data = Utf8ToWide(value);
  // The size is in bytes and counts the ending null, as REG_SZ data needs: "ab" gives (2 + 1) * 2
  // = 6.
  const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  // The open key is tested first, so no write is tried without one; both failures raise the same
  // error.
  if (!current_ || RegSetValueExW(current_.get(), Utf8ToWide(name).c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(data.c_str()), bytes) != ERROR_SUCCESS)
    throw Exception(Text("error.registry.write", {name}));
}

bool TRegistry::DeleteValue(const std::string& name) {
  return current_ && RegDeleteValueW(current_.get(), Utf8ToWide(name).c_str()) == ERROR_SUCCESS;
}
