// Where the build wrote one of the generated resource files, as a path the test program can open.
#pragma once

#include <cstdlib>
#include <string>

#include "framework/win/AnsiText.h"

inline std::wstring GeneratedFile(const std::string& name) {
  const char* value = std::getenv("TIMER_RESOURCES_DIR");
  std::string folder = value ? value : "";
  if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;  // a Unix path, reached through drive Z:
  return Utf8ToWide(folder + "/" + name);
}
