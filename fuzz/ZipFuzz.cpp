// Feeds arbitrary bytes to the zip archive reader: directory, local headers, every entry's data and name.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/base/SafeFileName.h"
#include "framework/base/ZipArchive.h"
#include "framework/base/ZipNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    TZipArchive archive(std::make_unique<TBorrowedStream>(data, size));
    for (const TZipEntry& entry : archive.Entries()) {
      const auto name = entry.SafeFileName();
      if (name && (IsUnsafeFileName(*name) || name->find_first_of("/\\") != std::string::npos))
        __builtin_trap();
      (void)entry.Attributes();
      (void)entry.Time();
      try {
        if (archive.Read(entry).size() != entry.Size()) __builtin_trap();
      } catch (const EZipError&) {
      }
    }
  } catch (const EZipError&) {
  }
  return 0;
}
