// File and registry procedures of the installer and uninstaller.
#include "MyModule.h"

#include <windows.h>

#include <string>

#include "contract/Contract.h"
#include "framework/base/Utf16.h"

namespace {

std::string UninstallEntryKey(const std::string& entryName) {
  return std::string(kUninstallKey) + "\\" + entryName;
}

}  // namespace

// The view of the program's own bitness (Registry), named so that it stays so whatever the process.
Registry OpenInstallRegistry() {
  return Registry(HKEY_LOCAL_MACHINE, sizeof(void*) == 8 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY);
}

Registry OpenUserRegistry() { return Registry(HKEY_CURRENT_USER); }

void DeleteFromFolder(const std::string& folder, const std::string& fileName) {
  (void)DeleteFileW(Utf8ToWide(folder + "\\" + fileName).c_str());
}

bool CopyFileNoOverwrite(const std::string& source, const std::string& target) {
  return CopyFileW(Utf8ToWide(source).c_str(), Utf8ToWide(target).c_str(), TRUE) != FALSE;
}

void WriteUninstallEntry(const Registry& registry, const std::string& entryName,
                         const std::vector<TEntryValue>& values) {
  if (auto key = registry.OpenKey(UninstallEntryKey(entryName))) {
    for (const TEntryValue& value : values) {
      if (value.Kind == TEntryValue::TKind::Number) {
        key->WriteNumber(value.Name, value.Number);
      } else {
        key->WriteString(value.Name, value.Text);
      }
    }
  }
}

void RemoveUninstallEntry(const Registry& registry, const std::string& entryName) {
  const std::string path = UninstallEntryKey(entryName);
  // Opening first keeps the rule of every registry step: a key out of reach makes the step do nothing.
  if (auto key = registry.OpenKey(path)) {
    key.reset();
    registry.DeleteKeyTree(path);
  }
}

void RemoveRunValue(const Registry& registry, const std::string& valueName) {
  if (auto key = registry.OpenKey(kRunKey)) key->DeleteValue(valueName);
}

void SetRunOnceValue(const Registry& registry, const std::string& valueName, const std::string& command) {
  if (auto key = registry.OpenKey(kRunOnceKey)) key->WriteString(valueName, command);
}

void RemoveRunOnceValue(const Registry& registry, const std::string& valueName) {
  if (auto key = registry.OpenKey(kRunOnceKey)) key->DeleteValue(valueName);
}
