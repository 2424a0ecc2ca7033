// Which entries of a zip archive an extraction writes, and under which bare names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZipArchive.h"

struct TZipFile {
  const TZipEntry* Entry;
  std::string Name;  // well-formed UTF-8: the bare name the file is written under
};

// Names not marked UTF-8 are in the code page of the system that wrote the archive (a skin author's
// Windows): this converts them to UTF-8.
using TAnsiToUtf8 = std::string (*)(const std::string&);

// The UTF-8 name an entry's file is written under, or nothing when it must not become a file: a folder,
// a symbolic link, or a bare name that Windows would misread (IsUnsafeFileName) either in its bytes or
// as the system is given it, converted to UTF-16, or that is no well-formed UTF-8 once converted.
std::optional<std::string> ZipFileName(const TZipEntry& entry, TAnsiToUtf8 ansiToUtf8);

// The entries whose names refuse the whole archive. Folders and symbolic links are not among them:
// they are left out, not refused.
std::vector<const TZipEntry*> RefusedZipEntries(const TZipArchive& archive, TAnsiToUtf8 ansiToUtf8);

// Every file entry in archive order, folders and symbolic links left out. The first refused entry
// raises EZipError naming it, so a refused archive is known before anything is written.
std::vector<TZipFile> ZipFilesToWrite(const TZipArchive& archive, TAnsiToUtf8 ansiToUtf8);
