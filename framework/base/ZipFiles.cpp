// The one rule for what an archive extracts to: the extractor and the skin checker both follow it.
#include "ZipFiles.h"

#include "SafeFileName.h"
#include "Utf16.h"
#include "ZipErrors.h"

namespace {

bool LeftOut(const TZipEntry& entry) { return entry.IsFolder() || entry.IsSymlink(); }

}  // namespace

// The bytes are checked first, then the name the system will be given: a conversion can make a
// separator or a dot of bytes that hold none.
std::optional<std::string> ZipFileName(const TZipEntry& entry, TAnsiToUtf8 ansiToUtf8) {
  const std::optional<std::string> bare = entry.SafeFileName();
  if (!bare) return std::nullopt;
  std::string name = entry.IsUtf8() ? *bare : ansiToUtf8(*bare);
  const std::optional<std::wstring> wide = StrictUtf8ToWide(name);
  if (!wide || IsUnsafeFileName(*wide)) return std::nullopt;
  return name;
}

std::vector<const TZipEntry*> RefusedZipEntries(const TZipArchive& archive, TAnsiToUtf8 ansiToUtf8) {
  std::vector<const TZipEntry*> refused;
  for (const TZipEntry& entry : archive.Entries())
    if (!LeftOut(entry) && !ZipFileName(entry, ansiToUtf8)) refused.push_back(&entry);
  return refused;
}

std::vector<TZipFile> ZipFilesToWrite(const TZipArchive& archive, TAnsiToUtf8 ansiToUtf8) {
  std::vector<TZipFile> files;
  for (const TZipEntry& entry : archive.Entries()) {
    if (LeftOut(entry)) continue;
    std::optional<std::string> name = ZipFileName(entry, ansiToUtf8);
    if (!name) throw ZipEntryError(entry.Name(), "has a name that cannot be a file name");
    files.push_back({&entry, std::move(*name)});
  }
  return files;
}
