// Test fixtures' locations, the same under Linux and under Wine.
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Under Wine a Unix path is reached through drive Z:.
std::string HostPath(const char* value) {
  // An unset variable and an empty one both give "", so callers need only test for empty.
  if (!value || !*value) return "";
  std::string path = value;
#ifdef _WIN32
  // "/home/x" becomes "Z:/home/x"; a path that already starts with a drive letter stays as it is.
  if (path[0] == '/') path = "Z:" + path;
#endif
  return path;
}

}  // namespace

std::string CorporaDir() {
  const std::string dir = HostPath(std::getenv("TIMER_CORPORA_DIR"));
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as absent and does not throw.
  return !dir.empty() && fs::is_directory(fs::path(dir), ec) ? dir : "";
}

std::string SourceDir() { return HostPath(std::getenv("TIMER_SOURCE_DIR")); }

std::string DefaultStorePath() { return HostPath(std::getenv("TIMER_DEFAULT_STORE")); }

std::string ShippedSkinPath(const std::string& archiveName) {
  return HostPath(std::getenv("TIMER_BINARY_DIR")) + "/timer-skins/" + archiveName;
}

std::string ScratchDir(const std::string& name) {
  std::string base = HostPath(std::getenv("TIMER_BINARY_DIR"));
  if (base.empty()) base = fs::temp_directory_path().string();
  const fs::path dir = fs::path(base) / "test-scratch" / fs::path(name);
  std::error_code ec;
  // Errors are ignored here, but the creation below throws, so a test does not go on without its
  // folder.
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir.string();
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  // Throws when the folder is missing, unlike NamesIn. Iteration order is unspecified, hence the
  // sort.
  for (const auto& entry : fs::directory_iterator(fs::path(folder)))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code absent;
  // On an error the iterator equals the end, so the loop does not run and the list stays empty.
  for (const auto& entry : fs::directory_iterator(fs::path(folder), absent))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string JoinPath(const std::string& folder, const std::string& name) { return folder + "/" + name; }
