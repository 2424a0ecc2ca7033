// UTF-8 paths on Windows and elsewhere.
#include "Utf8Path.h"

#include <sys/stat.h>

#ifdef _WIN32
#include <share.h>
#endif

#include "Utf16.h"

// Plain CRT calls: std::filesystem would link the whole locale library into every program that asks.
FILE* OpenFileUtf8(const std::string& path, const char* mode) {
#ifdef _WIN32
  // A reader lets others read the file meanwhile but not change it under its feet.
  const int share = mode[0] == 'r' ? _SH_DENYWR : _SH_DENYNO;
  return _wfsopen(Utf8ToWide(path).c_str(), Utf8ToWide(mode).c_str(), share);
#else
  return std::fopen(path.c_str(), mode);
#endif
}

bool FileExists(const std::string& path) {
#ifdef _WIN32
  struct _stat64 status;
  return _wstat64(Utf8ToWide(path).c_str(), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
#else
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
#endif
}
