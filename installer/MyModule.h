// File and registry procedures of the installer and uninstaller; every system result is ignored
// unless a procedure returns it.
#pragma once

#include <string>
#include <vector>

#include "Registry.h"
#include "installer/rules/InstalledItems.h"

// The accessor on HKEY_LOCAL_MACHINE that every registry step goes through, in the registry view of the
// program's own bitness.
Registry OpenInstallRegistry();
// The same for HKEY_CURRENT_USER, where the timer keeps its autorun value when the machine-wide key is
// closed.
Registry OpenUserRegistry();

void DeleteFromFolder(const std::string& folder, const std::string& fileName);
bool CopyFileNoOverwrite(const std::string& source, const std::string& target);

// Opens (creating) the entry's key and writes the values in their order.
void WriteUninstallEntry(const Registry& registry, const std::string& entryName,
                         const std::vector<TEntryValue>& values);
void RemoveUninstallEntry(const Registry& registry, const std::string& entryName);
void RemoveRunValue(const Registry& registry, const std::string& valueName);
void SetRunOnceValue(const Registry& registry, const std::string& valueName, const std::string& command);
void RemoveRunOnceValue(const Registry& registry, const std::string& valueName);
