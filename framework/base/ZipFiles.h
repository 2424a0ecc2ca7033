// Which entries of a zip archive an extraction writes, and under which bare names.
#pragma once

#include <string>
#include <vector>

#include "ZipArchive.h"

struct TZipFile {
  const TZipEntry* Entry;
  std::string BareName;  // raw bytes in the archive's encoding, as SafeFileName() gives it
};

// The UTF-8 name a file is written under: as stored when the archive marks it UTF-8, otherwise
// through ansiToUtf8, the code page of the system that wrote it (a skin's author's Windows).
std::string ZipFileName(const TZipFile& file, std::string (*ansiToUtf8)(const std::string&));

// The entries whose names refuse the whole archive: names Windows would misread (IsUnsafeFileName).
// Folders and symbolic links are not among them: they are left out, not refused.
std::vector<const TZipEntry*> RefusedZipEntries(const TZipArchive& archive);

// Every file entry in archive order, folders and symbolic links left out. The first refused entry
// raises EZipError naming it, so a refused archive is known before anything is written.
std::vector<TZipFile> ZipFilesToWrite(const TZipArchive& archive);
