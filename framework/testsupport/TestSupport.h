// Helpers shared by the test programs: where the fixtures are, scratch folders.
#pragma once

#include <string>
#include <vector>

// The shared corpora folder of real-world files, or "" when it is absent.
std::string CorporaDir();
// The project's source folder (fixtures committed with the tests).
std::string SourceDir();
// The built-in skin's graphics store that the build generates.
std::string DefaultStorePath();
// The three skin archives the build draws and packs (named as they ship).
std::string ShippedSkinPath(const std::string& archiveName);
// A fresh empty folder for one test, removed again by the next call with the same name.
std::string ScratchDir(const std::string& name);
// Files directly in a folder, sorted by name (full paths).
std::vector<std::string> FilesIn(const std::string& folder);
// Names of the files and folders directly in a folder, sorted; none when it does not exist.
std::vector<std::string> NamesIn(const std::string& folder);
// Joins a folder and a name with "/" (accepted by Windows and Wine too).
std::string JoinPath(const std::string& folder, const std::string& name);
