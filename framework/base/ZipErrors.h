// The errors a zip archive raises, in one place so the wording stays consistent.
#pragma once

#include <string>

#include "Exceptions.h"

inline EZipError ZipNotAnArchive() { return EZipError("The file is not a zip archive"); }
inline EZipError ZipTruncated() { return EZipError("The zip archive is truncated"); }
inline EZipError ZipDamaged(const std::string& detail) {
  return EZipError("The zip archive is damaged: " + detail);
}
inline EZipError ZipSpansDisks() {
  return EZipError("Zip archives split over several disks are not supported");
}

// An entry's own problem; the name is shown with anything unprintable replaced, whatever its encoding.
inline EZipError ZipEntryError(const std::string& rawName, const std::string& problem) {
  std::string shown = rawName;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
  return EZipError("Zip entry \"" + shown + "\" " + problem);
}
