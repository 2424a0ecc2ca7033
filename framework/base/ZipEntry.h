// One entry of a zip archive as its central directory describes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ZipRecords.h"

// File attribute bits as MS-DOS and Windows number them, so they can be handed to the system as they are.
enum ZipAttribute : uint32_t {
  kZipReadOnly = 0x01,
  kZipHidden = 0x02,
  kZipSystem = 0x04,
  kZipDirectory = 0x10,
  kZipArchive = 0x20,
};

// An MS-DOS time stamp taken apart; the fields are as stored (local time, seconds even, not validated).
struct TZipTime {
  int year = 1980;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

TZipTime ZipTimeFromDos(uint16_t dosDate, uint16_t dosTime);

class TZipEntry {
 public:
  explicit TZipEntry(TZipCentralHeader header);

  // The full path in the archive, as raw bytes in the archive's encoding: CP437 or the ANSI code page of
  // the machine that made it, or UTF-8 when IsUtf8() says so. Conversion belongs to the Windows side.
  const std::string& Name() const { return header_.name; }
  bool IsUtf8() const { return (header_.flags & 0x0800) != 0; }
  // The name after the last folder separator, for showing to the user; ZipFileName() gives the name to
  // write (ZipFiles.h).
  std::string BareName() const;
  // True when the bare name must never become a file name (see IsUnsafeFileName).
  bool IsUnsafe() const;
  // The bare name's bytes, or nothing when they must not become a file: an unsafe name, a folder, or a
  // symbolic link. Links are never recreated, not even as plain files holding the link target: a skin
  // needs none, and this way no entry can point anywhere outside the extraction folder.
  std::optional<std::string> SafeFileName() const;

  bool IsFolder() const;
  // A Unix symbolic link; Read() would return the link target.
  bool IsSymlink() const;
  bool IsEncrypted() const;
  // kZip* bits: the MS-DOS attribute byte for archives made on MS-DOS, Windows or any other system that
  // keeps it; for Unix-made ones read-only and folder are derived from the permission bits.
  uint32_t Attributes() const;
  uint16_t DosDate() const { return header_.dosDate; }
  uint16_t DosTime() const { return header_.dosTime; }
  TZipTime Time() const { return ZipTimeFromDos(header_.dosDate, header_.dosTime); }

  uint64_t Size() const { return header_.uncompressedSize; }
  uint64_t CompressedSize() const { return header_.compressedSize; }
  uint32_t Crc32() const { return header_.crc32; }
  // 0 stored, 8 deflated; anything else is refused when read.
  uint16_t Method() const { return header_.method; }

 private:
  friend class TZipArchive;

  bool MadeOnUnix() const;
  uint32_t UnixMode() const { return header_.externalAttributes >> 16; }

  TZipCentralHeader header_;
  // Filled in by the archive from the local header.
  uint64_t headerOffset_ = 0;
  uint64_t dataOffset_ = 0;
  uint16_t localFlags_ = 0;
  bool runsPastEnd_ = false;
};
