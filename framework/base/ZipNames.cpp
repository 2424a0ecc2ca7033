// Entry names: the bare name of an archive path.
#include "ZipNames.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string ZipBareName(const std::string& path) {
  size_t end = path.size();
  if (end > 0 && IsSeparator(path[end - 1])) --end;
  size_t start = end;
  while (start > 0 && !IsSeparator(path[start - 1])) --start;
  return path.substr(start, end - start);
}
