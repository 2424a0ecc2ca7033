// Files of the zip archives among the running program's RCDATA resources, unpacked.
#include "Resources.h"

#include <memory>

#include "framework/base/ZipArchive.h"

std::vector<uint8_t> ProgramResourceFile(int archiveId, const std::string& name) {
  const std::span<const uint8_t> archive = ProgramResource(archiveId);
  if (archive.empty()) return {};
  TZipArchive files(std::make_unique<TBorrowedStream>(archive.data(), archive.size()));
  for (const TZipEntry& entry : files.Entries())
    if (entry.Name() == name) return files.Read(entry);
  return {};
}
