// Reading a zip archive: its directory on opening, each entry's bytes on request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stream.h"
#include "ZipEntry.h"

// Opening reads and checks the whole central directory and every local header, so an archive that is
// not one, is damaged, or has entries sharing bytes (the zip-bomb shapes) is refused with EZipError
// before anything is extracted. Entry problems that only reading shows (encryption, a method other than
// stored or deflated, data running past the end of the file, a wrong checksum or size) raise EZipError
// from Read().
class TZipArchive {
 public:
  // The most all entries together may unpack to.
  static constexpr uint64_t kMaxUnpackedSize = 256ull << 20;

  // Keeps the file open for reading until the archive is destroyed; EFOpenError when it cannot be opened.
  static TZipArchive OpenFile(const std::string& path);
  static TZipArchive FromBytes(std::vector<uint8_t> bytes);
  explicit TZipArchive(std::unique_ptr<TStream> source);

  const std::vector<TZipEntry>& Entries() const { return entries_; }
  // The entry's uncompressed bytes, checked against its recorded size and CRC-32.
  std::vector<uint8_t> Read(const TZipEntry& entry);

 private:
  void ReadDirectory();
  void LocateData(TZipEntry& entry, uint64_t shift);
  void RefuseOverlaps(uint64_t directoryStart) const;
  std::vector<uint8_t> ReadStored(const TZipEntry& entry);
  std::vector<uint8_t> Inflate(const TZipEntry& entry);

  std::unique_ptr<TStream> source_;
  std::vector<TZipEntry> entries_;
};
