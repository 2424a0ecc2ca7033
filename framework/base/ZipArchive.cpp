// Zip archive reading: directory, entry placement checks, stored and deflated data.
#include "ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <new>

#include "ZipErrors.h"

namespace {

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;
constexpr size_t kCentralHeaderMinSize = 46;
constexpr size_t kInflateChunkSize = 64 * 1024;

// Where the central directory really starts. A prefix before the archive (a self-extractor) moves
// everything by its length, and the directory then ends where the end records begin; but some writers
// record a wrong directory size, so a directory found at the recorded offset wins.
uint64_t LocateDirectory(TStream& source, const TZipDirectoryEnd& end) {
  const uint64_t limit = end.directoryLimit;
  if (limit >= 4 && end.directoryOffset <= limit - 4) {
    const auto signature = ReadZipBytes(source, end.directoryOffset, 4);
    if (TZipFieldReader(signature.data(), 4).U32() == kZipCentralSignature) return end.directoryOffset;
  }
  if (end.directorySize > limit || end.directoryOffset > limit - end.directorySize)
    throw ZipDamaged("the central directory lies outside the file");
  return limit - end.directorySize;
}

class TInflater {
 public:
  TInflater() {
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  ~TInflater() { inflateEnd(&stream_); }
  TInflater(const TInflater&) = delete;
  TInflater& operator=(const TInflater&) = delete;
  z_stream& Stream() { return stream_; }

 private:
  z_stream stream_{};
};

}  // namespace

TZipArchive TZipArchive::OpenFile(const std::string& path) {
  return TZipArchive(std::make_unique<TFileStream>(path, FileMode::OpenRead));
}

TZipArchive TZipArchive::FromBytes(std::vector<uint8_t> bytes) {
  return TZipArchive(std::make_unique<TMemoryStream>(std::move(bytes)));
}

TZipArchive::TZipArchive(std::unique_ptr<TStream> source) : source_(std::move(source)) { ReadDirectory(); }

void TZipArchive::ReadDirectory() {
  const TZipDirectoryEnd end = ReadZipDirectoryEnd(*source_);
  const uint64_t start = LocateDirectory(*source_, end);
  const uint64_t shift = start - end.directoryOffset;
  const uint64_t directoryBytes = end.directoryLimit - start;
  if (end.entryCount > directoryBytes / kCentralHeaderMinSize)
    throw ZipDamaged("the central directory is shorter than its entry count");

  const auto directory = ReadZipBytes(*source_, start, directoryBytes);
  TZipFieldReader reader(directory.data(), directory.size());
  uint64_t unpackedSize = 0;
  entries_.reserve(end.entryCount);
  for (uint64_t i = 0; i < end.entryCount; ++i) {
    TZipEntry entry(ReadZipCentralHeader(reader));
    if (entry.Size() > kMaxUnpackedSize - unpackedSize)
      throw EZipError("The zip archive unpacks to more than 256 MiB");
    unpackedSize += entry.Size();
    LocateData(entry, shift);
    entries_.push_back(std::move(entry));
  }
  RefuseOverlaps(start);
}

// Reads the entry's local header to find where its data starts. An entry whose header or data reaches past
// the end of the file stays listed and fails only when read, as a truncated archive would.
void TZipArchive::LocateData(TZipEntry& entry, uint64_t shift) {
  const uint64_t size = source_->Size();
  const uint64_t recorded = entry.header_.localHeaderOffset;
  entry.runsPastEnd_ = true;
  if (recorded > size || shift > size - recorded || size - recorded - shift < kZipLocalHeaderSize) return;
  const uint64_t offset = recorded + shift;
  const auto fixed = ReadZipBytes(*source_, offset, kZipLocalHeaderSize);
  const TZipLocalHeader local = ParseZipLocalHeader(fixed.data());
  const uint64_t nameOffset = offset + kZipLocalHeaderSize;
  const uint64_t dataOffset = nameOffset + local.nameLength + local.extraLength;
  if (dataOffset > size || entry.CompressedSize() > size - dataOffset) return;
  const auto name = ReadZipBytes(*source_, nameOffset, local.nameLength);
  // The data is found through the local name's length, so a different name would misplace it.
  if (std::string(name.begin(), name.end()) != entry.Name())
    throw ZipEntryError(entry.Name(), "has a different name in its local header");
  entry.headerOffset_ = offset;
  entry.dataOffset_ = dataOffset;
  entry.localFlags_ = local.flags;
  entry.runsPastEnd_ = false;
}

// Every entry's header and data must lie on its own bytes before the central directory. Archives whose
// entries share bytes, or reach into the directory or the end record, are the shapes of zip bombs.
void TZipArchive::RefuseOverlaps(uint64_t directoryStart) const {
  std::vector<const TZipEntry*> placed;
  for (const TZipEntry& entry : entries_)
    if (!entry.runsPastEnd_) placed.push_back(&entry);
  std::sort(placed.begin(), placed.end(),
            [](const TZipEntry* a, const TZipEntry* b) { return a->headerOffset_ < b->headerOffset_; });
  uint64_t previousEnd = 0;
  for (const TZipEntry* entry : placed) {
    if (entry->headerOffset_ < previousEnd) throw ZipEntryError(entry->Name(), "overlaps another entry");
    previousEnd = entry->dataOffset_ + entry->CompressedSize();
    if (previousEnd > directoryStart) throw ZipEntryError(entry->Name(), "overlaps the central directory");
  }
}

std::vector<uint8_t> TZipArchive::Read(const TZipEntry& entry) {
  if (entry.IsEncrypted()) throw ZipEntryError(entry.Name(), "is encrypted");
  if (entry.Method() != kMethodStored && entry.Method() != kMethodDeflated)
    throw ZipEntryError(entry.Name(),
                        "uses an unsupported compression method (" + std::to_string(entry.Method()) + ")");
  if (entry.runsPastEnd_) throw ZipEntryError(entry.Name(), "runs past the end of the archive");
  std::vector<uint8_t> data = entry.Method() == kMethodStored ? ReadStored(entry) : Inflate(entry);
  const uLong crc = crc32(crc32(0, Z_NULL, 0), data.data(), static_cast<uInt>(data.size()));
  if (crc != entry.Crc32()) throw ZipEntryError(entry.Name(), "is damaged (CRC-32 mismatch)");
  return data;
}

std::vector<uint8_t> TZipArchive::ReadStored(const TZipEntry& entry) {
  if (entry.CompressedSize() != entry.Size()) throw ZipEntryError(entry.Name(), "is damaged (size mismatch)");
  return ReadZipBytes(*source_, entry.dataOffset_, entry.Size());
}

// Output may grow to one byte past the recorded size, so a stream that would unpack to more than its entry
// admits is caught without ever holding more than that. It grows with the data rather than being
// allocated up front, so a few bytes claiming a huge size cost no memory.
std::vector<uint8_t> TZipArchive::Inflate(const TZipEntry& entry) {
  const uint64_t limit = entry.Size() + 1;
  std::vector<uint8_t> output(static_cast<size_t>(std::min<uint64_t>(limit, kInflateChunkSize)));
  std::vector<uint8_t> chunk(kInflateChunkSize);
  TInflater inflater;
  z_stream& stream = inflater.Stream();
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  uint64_t remaining = entry.CompressedSize();
  source_->Seek(entry.dataOffset_);
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.avail_in == 0) {
      if (remaining == 0) throw ZipEntryError(entry.Name(), "is damaged (compressed data ends early)");
      const size_t count = static_cast<size_t>(std::min<uint64_t>(chunk.size(), remaining));
      if (source_->Read(chunk.data(), count) != count) throw ZipTruncated();
      remaining -= count;
      stream.next_in = chunk.data();
      stream.avail_in = static_cast<uInt>(count);
    }
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && stream.avail_in == 0))
      throw ZipEntryError(entry.Name(), "is damaged (bad compressed data)");
    if (stream.avail_out == 0) {
      if (output.size() == limit) throw ZipEntryError(entry.Name(), "is larger than its recorded size");
      const size_t produced = output.size();
      output.resize(static_cast<size_t>(std::min<uint64_t>(limit, 2 * produced)));
      stream.next_out = output.data() + produced;
      stream.avail_out = static_cast<uInt>(output.size() - produced);
    }
  }
  if (stream.total_out != entry.Size()) throw ZipEntryError(entry.Name(), "is damaged (size mismatch)");
  output.resize(entry.Size());
  return output;
}
