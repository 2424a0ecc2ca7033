// RCDATA resources of the running program, read in place or unpacked.
#include "Resources.h"

#include <memory>

#include "framework/base/ZipArchive.h"

std::span<const uint8_t> ProgramResource(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) return {};
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
  return {data, SizeofResource(module, resource)};
}

std::vector<uint8_t> ProgramResourceFile(int archiveId, const std::string& name) {
  const std::span<const uint8_t> archive = ProgramResource(archiveId);
  if (archive.empty()) return {};
  TZipArchive files(std::make_unique<TBorrowedStream>(archive.data(), archive.size()));
  for (const TZipEntry& entry : files.Entries())
    if (entry.Name() == name) return files.Read(entry);
  return {};
}
