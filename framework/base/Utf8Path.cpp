// UTF-8 paths on Windows and elsewhere.
#include "Utf8Path.h"

#include <filesystem>
#include <system_error>

#include "Utf16.h"

FILE* OpenFileUtf8(const std::string& path, const char* mode) {
#ifdef _WIN32
  return _wfopen(Utf8ToWide(path).c_str(), Utf8ToWide(mode).c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::u8string(path.begin(), path.end()), error);
}
