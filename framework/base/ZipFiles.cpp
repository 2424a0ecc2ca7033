// The one rule for what an archive extracts to: the extractor and the skin checker both follow it.
#include "ZipFiles.h"

#include "ZipErrors.h"

namespace {

bool LeftOut(const TZipEntry& entry) { return entry.IsFolder() || entry.IsSymlink(); }

}  // namespace

std::vector<const TZipEntry*> RefusedZipEntries(const TZipArchive& archive) {
  std::vector<const TZipEntry*> refused;
  for (const TZipEntry& entry : archive.Entries())
    if (!LeftOut(entry) && !entry.SafeFileName()) refused.push_back(&entry);
  return refused;
}

std::vector<TZipFile> ZipFilesToWrite(const TZipArchive& archive) {
  const std::vector<const TZipEntry*> refused = RefusedZipEntries(archive);
  if (!refused.empty()) throw ZipEntryError(refused.front()->Name(), "has a name that cannot be a file name");
  std::vector<TZipFile> files;
  for (const TZipEntry& entry : archive.Entries())
    if (!LeftOut(entry)) files.push_back({&entry, *entry.SafeFileName()});
  return files;
}

std::string ZipFileName(const TZipFile& file, std::string (*ansiToUtf8)(const std::string&)) {
  return file.Entry->IsUtf8() ? file.BareName : ansiToUtf8(file.BareName);
}
