// Parsing the end record, the zip64 end records and the headers of a zip archive.
#include "ZipRecords.h"

#include <algorithm>
#include <optional>

#include "ZipErrors.h"

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr size_t kEndSize = 22;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kZip64EndSize = 56;
constexpr size_t kMaxCommentSize = 0xFFFF;
constexpr uint16_t kZip64ExtraId = 0x0001;

uint32_t Peek32(const uint8_t* p) { return TZipFieldReader(p, 4).U32(); }

// The body of the extra field with the given id; a last field cut short is ignored, as other readers do.
std::optional<std::string> FindExtraField(const std::string& extra, uint16_t id) {
  TZipFieldReader reader(reinterpret_cast<const uint8_t*>(extra.data()), extra.size());
  while (extra.size() - reader.Position() >= 4) {
    const uint16_t fieldId = reader.U16();
    const uint16_t fieldSize = reader.U16();
    if (extra.size() - reader.Position() < fieldSize) break;
    if (fieldId == id) return extra.substr(reader.Position(), fieldSize);
    reader.Skip(fieldSize);
  }
  return std::nullopt;
}

TZipDirectoryEnd ReadZip64DirectoryEnd(TStream& source, uint64_t locatorPosition) {
  const auto locator = ReadZipBytes(source, locatorPosition, kZip64LocatorSize);
  TZipFieldReader fields(locator.data() + 4, kZip64LocatorSize - 4);
  const uint32_t recordDisk = fields.U32();
  const uint64_t recordedPosition = fields.U64();
  const uint32_t diskCount = fields.U32();
  if (recordDisk != 0 || diskCount > 1) throw ZipSpansDisks();
  if (locatorPosition < kZip64EndSize) throw ZipDamaged("its zip64 end record is missing");
  // With a prefix before the archive the recorded position is off; the record then sits right before the
  // locator (it carries no extensible data in practice).
  const uint64_t latestPosition = locatorPosition - kZip64EndSize;
  for (const uint64_t position : {recordedPosition, latestPosition}) {
    if (position > latestPosition) continue;
    const auto record = ReadZipBytes(source, position, kZip64EndSize);
    if (Peek32(record.data()) != kZip64EndSignature) continue;
    TZipFieldReader end(record.data() + 4, kZip64EndSize - 4);
    end.Skip(8 + 2 + 2);  // record size, versions
    const uint32_t disk = end.U32();
    const uint32_t directoryDisk = end.U32();
    const uint64_t entriesHere = end.U64();
    TZipDirectoryEnd result;
    result.entryCount = end.U64();
    result.directorySize = end.U64();
    result.directoryOffset = end.U64();
    result.directoryLimit = position;
    if (disk != 0 || directoryDisk != 0 || entriesHere != result.entryCount) throw ZipSpansDisks();
    return result;
  }
  throw ZipDamaged("its zip64 end record is missing");
}

}  // namespace

const uint8_t* TZipFieldReader::Take(size_t count) {
  if (size_ - position_ < count) throw ZipDamaged("a record is cut short");
  const uint8_t* p = data_ + position_;
  position_ += count;
  return p;
}

uint16_t TZipFieldReader::U16() {
  const uint8_t* p = Take(2);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t TZipFieldReader::U32() {
  const uint32_t low = U16();
  return low | (static_cast<uint32_t>(U16()) << 16);
}

uint64_t TZipFieldReader::U64() {
  const uint64_t low = U32();
  return low | (static_cast<uint64_t>(U32()) << 32);
}

std::string TZipFieldReader::Bytes(size_t count) {
  const uint8_t* p = Take(count);
  return std::string(reinterpret_cast<const char*>(p), count);
}

void TZipFieldReader::Skip(size_t count) { Take(count); }

std::vector<uint8_t> ReadZipBytes(TStream& source, uint64_t offset, size_t count) {
  const uint64_t size = source.Size();
  if (offset > size || count > size - offset) throw ZipTruncated();
  std::vector<uint8_t> bytes(count);
  if (count == 0) return bytes;
  source.Seek(offset);
  if (source.Read(bytes.data(), count) != count) throw ZipTruncated();
  return bytes;
}

TZipDirectoryEnd ReadZipDirectoryEnd(TStream& source) {
  const uint64_t size = source.Size();
  if (size < kEndSize) throw ZipNotAnArchive();
  const size_t tailSize = std::min<uint64_t>(size, kEndSize + kMaxCommentSize);
  const uint64_t tailStart = size - tailSize;
  const auto tail = ReadZipBytes(source, tailStart, tailSize);
  // Only the last signature counts. When its comment runs past the end, an earlier "record" would be
  // bytes of that comment (or of an archive hidden there), so it is never taken as a fallback.
  for (size_t i = tailSize - kEndSize + 1; i-- > 0;) {
    if (Peek32(&tail[i]) != kEndSignature) continue;
    TZipFieldReader end(&tail[i + 4], kEndSize - 4);
    const uint16_t disk = end.U16();
    const uint16_t directoryDisk = end.U16();
    const uint16_t entriesHere = end.U16();
    TZipDirectoryEnd result;
    result.entryCount = end.U16();
    result.directorySize = end.U32();
    result.directoryOffset = end.U32();
    result.directoryLimit = tailStart + i;
    const uint16_t commentLength = end.U16();
    if (tailSize - i - kEndSize < commentLength)
      throw ZipDamaged("its comment runs past the end of the file");
    // With zip64 records every field here may be a placeholder (0xFFFF even for the disk numbers).
    const uint64_t endPosition = tailStart + i;
    if (endPosition >= kZip64LocatorSize) {
      const auto locator = ReadZipBytes(source, endPosition - kZip64LocatorSize, 4);
      if (Peek32(locator.data()) == kZip64LocatorSignature)
        return ReadZip64DirectoryEnd(source, endPosition - kZip64LocatorSize);
    }
    if (disk != 0 || directoryDisk != 0 || entriesHere != result.entryCount) throw ZipSpansDisks();
    return result;
  }
  throw ZipNotAnArchive();
}

TZipCentralHeader ReadZipCentralHeader(TZipFieldReader& reader) {
  if (reader.U32() != kZipCentralSignature) throw ZipDamaged("a central directory header is missing");
  TZipCentralHeader header;
  header.versionMadeBy = reader.U16();
  reader.Skip(2);  // version needed: the method alone decides whether we can read the entry
  header.flags = reader.U16();
  header.method = reader.U16();
  header.dosTime = reader.U16();
  header.dosDate = reader.U16();
  header.crc32 = reader.U32();
  const uint32_t compressedSize = reader.U32();
  const uint32_t uncompressedSize = reader.U32();
  const uint16_t nameLength = reader.U16();
  const uint16_t extraLength = reader.U16();
  const uint16_t commentLength = reader.U16();
  const uint16_t diskStart = reader.U16();
  reader.Skip(2);  // internal attributes
  header.externalAttributes = reader.U32();
  const uint32_t localHeaderOffset = reader.U32();
  header.name = reader.Bytes(nameLength);
  const std::string extra = reader.Bytes(extraLength);
  reader.Skip(commentLength);

  // Fields that overflowed 32 bits are in the zip64 extra field, in this order, present only when needed.
  const std::optional<std::string> zip64 = FindExtraField(extra, kZip64ExtraId);
  TZipFieldReader wide(reinterpret_cast<const uint8_t*>(zip64 ? zip64->data() : ""),
                       zip64 ? zip64->size() : 0);
  auto widen = [&](uint32_t value) -> uint64_t { return value == 0xFFFFFFFF ? wide.U64() : value; };
  header.uncompressedSize = widen(uncompressedSize);
  header.compressedSize = widen(compressedSize);
  header.localHeaderOffset = widen(localHeaderOffset);
  if ((diskStart == 0xFFFF ? wide.U32() : diskStart) != 0) throw ZipSpansDisks();
  return header;
}

TZipLocalHeader ParseZipLocalHeader(const uint8_t* data) {
  TZipFieldReader reader(data, kZipLocalHeaderSize);
  if (reader.U32() != 0x04034b50) throw ZipDamaged("a local header is missing");
  TZipLocalHeader header;
  reader.Skip(2);  // version needed
  header.flags = reader.U16();
  header.method = reader.U16();
  reader.Skip(2 + 2 + 4 + 4 + 4);  // time, date, CRC and sizes: the central directory's are used
  header.nameLength = reader.U16();
  header.extraLength = reader.U16();
  return header;
}
