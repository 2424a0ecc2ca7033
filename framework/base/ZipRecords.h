// The on-disk records of a zip archive and their parsing; every read is checked against the bytes at hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Stream.h"

// Little-endian fields from a byte range; reading past its end raises EZipError.
class TZipFieldReader {
 public:
  TZipFieldReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint16_t U16();
  uint32_t U32();
  uint64_t U64();
  std::string Bytes(size_t count);
  void Skip(size_t count);
  size_t Position() const { return position_; }

 private:
  const uint8_t* Take(size_t count);
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// Where the central directory is, from the end record (or its zip64 form).
struct TZipDirectoryEnd {
  uint64_t entryCount = 0;
  uint64_t directorySize = 0;
  uint64_t directoryOffset = 0;  // as recorded, before any shift for a prefix
  uint64_t directoryLimit = 0;   // where the records after the directory begin in the file
};

// One central directory header, sizes and offset already widened from a zip64 extra field.
struct TZipCentralHeader {
  uint16_t versionMadeBy = 0;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  uint32_t crc32 = 0;
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
  uint64_t localHeaderOffset = 0;
  uint32_t externalAttributes = 0;
  std::string name;
};

// The fixed part of a local header, and how far its name and extra field reach.
struct TZipLocalHeader {
  uint16_t flags = 0;
  uint16_t method = 0;
  uint16_t nameLength = 0;
  uint16_t extraLength = 0;
};

constexpr size_t kZipLocalHeaderSize = 30;

// Finds the end record searching backwards from the end of the source (the comment may be up to 64 KiB),
// following the zip64 locator when there is one. Raises EZipError for data that is not an archive.
TZipDirectoryEnd ReadZipDirectoryEnd(TStream& source);

// Parses the central header at the reader's position and advances past it.
TZipCentralHeader ReadZipCentralHeader(TZipFieldReader& reader);

// Parses the fixed part of a local header (kZipLocalHeaderSize bytes).
TZipLocalHeader ParseZipLocalHeader(const uint8_t* data);

// Reads count bytes at offset, or raises EZipError when the source ends before them.
std::vector<uint8_t> ReadZipBytes(TStream& source, uint64_t offset, size_t count);

constexpr uint32_t kZipCentralSignature = 0x02014b50;
