// Test helper: writes zip archives field by field, so a test can make exactly the archive it needs.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zipbuilder {

using Bytes = std::vector<uint8_t>;

// Builds a zip archive in memory from a list of entries and a layout. WriteZip appends each
// entry's local record and data through the Put helpers, then the central directory, the optional
// zip64 end records and the end record. Offsets inside the archive count from its own start,
// because the prefix is put in front last. The positions returned in TestZip do count the prefix,
// so a test can pass them, plus a field's distance, to Patch16 or Patch32.
struct TestEntry {
  std::string name;
  std::string data;
  uint16_t method = 8;  // 8 deflates through zlib; any other code stores the data under that code
  uint16_t flags = 0;
  uint16_t versionMadeBy = 20;  // MS-DOS
  uint32_t externalAttributes = 0;
  // The day is in bits 0-4, the month in bits 5-8 and the years since 1980 above them, so 0x21 is
  // month 1 << 5 plus day 1. Zero would give month 0 and day 0.
  uint16_t dosDate = 0x21;  // 1980-01-01
  uint16_t dosTime = 0;
  bool descriptor = false;  // CRC and sizes after the data, zero in the local header
  // Read only when descriptor is set. The marker before a descriptor is optional in the format, so
  // both forms can be made.
  bool descriptorSignature = true;
  bool zip64 = false;  // sizes and offset in zip64 extra fields
};

struct TestLayout {
  std::string prefix = "";  // bytes before the archive, which records its offsets without them
  std::string comment = "";
  std::string trailer = "";  // junk after the end record
  bool zip64End = false;
};

// An archive and where its records are, for tests that bend single fields.
struct TestZip {
  Bytes bytes;
  std::vector<size_t> local;
  std::vector<size_t> central;
  size_t end = 0;
};

// Low byte first, the order zip uses. Bits above 16 are dropped: 0x12345 goes out as 45 23.
inline void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Put64(Bytes& out, uint64_t v) {
  Put32(out, static_cast<uint32_t>(v));
  Put32(out, static_cast<uint32_t>(v >> 32));
}
inline void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
// Overwrites in place, so no later record moves. Both at and at + 1 must lie inside bytes; nothing
// checks it.
inline void Patch16(Bytes& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<uint8_t>(v);
  bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Patch32(Bytes& bytes, size_t at, uint32_t v) {
  Patch16(bytes, at, v & 0xFFFF);
  Patch16(bytes, at + 2, v >> 16);
}

inline std::string RawDeflate(const std::string& data) {
  z_stream stream{};
  // Negative window bits give a bare deflate stream without zlib's header and checksum, which is
  // the form zip entries hold.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // The bound is asked for after the init because it depends on the stream's settings. With this
  // much room a single Z_FINISH call completes the stream, and total_out then trims the slack.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline uint32_t Crc(const std::string& data) {
  return crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
}

inline TestZip WriteZip(const std::vector<TestEntry>& entries, const TestLayout& layout = {}) {
  TestZip zip;
  Bytes out;
  std::vector<std::string> packed;
  for (const TestEntry& e : entries) {
    const std::string data = e.method == 8 ? RawDeflate(e.data) : e.data;
    // Kept because the central directory, written after all the entries, needs each compressed
    // size again.
    packed.push_back(data);
    const uint16_t flags = e.flags | (e.descriptor ? 0x0008 : 0);
    zip.local.push_back(out.size());
    Put32(out, 0x04034b50);
    Put16(out, e.zip64 ? 45 : 20);
    Put16(out, flags);
    Put16(out, e.method);
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    Put32(out, e.descriptor ? 0 : Crc(e.data));
    Put32(out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
    Put32(out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(e.data.size()));
    Put16(out, static_cast<uint16_t>(e.name.size()));
    // Length of the whole extra field: 2 bytes of id, 2 of length and two 8-byte sizes make 20.
    // The length inside it counts only the 16 after those first four.
    Put16(out, e.zip64 ? 20 : 0);
    PutText(out, e.name);
    if (e.zip64) {
      Put16(out, 1);
      Put16(out, 16);
      // Uncompressed size first, the reverse of the 32-bit pair above.
      Put64(out, e.data.size());
      Put64(out, data.size());
    }
    PutText(out, data);
    if (e.descriptor) {
      if (e.descriptorSignature) Put32(out, 0x08074b50);
      Put32(out, Crc(e.data));
      Put32(out, static_cast<uint32_t>(data.size()));
      Put32(out, static_cast<uint32_t>(e.data.size()));
    }
  }
  const size_t directoryOffset = out.size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const TestEntry& e = entries[i];
    zip.central.push_back(out.size());
    Put32(out, 0x02014b50);
    Put16(out, e.versionMadeBy);
    Put16(out, e.zip64 ? 45 : 20);
    Put16(out, e.flags | (e.descriptor ? 0x0008 : 0));
    Put16(out, e.method);
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    // The real CRC even with a descriptor; only the local header holds zero then.
    Put32(out, Crc(e.data));
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(packed[i].size()));
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(e.data.size()));
    Put16(out, static_cast<uint16_t>(e.name.size()));
    // Here the extra field also carries the local record's offset: 4 + 3 * 8 = 28.
    Put16(out, e.zip64 ? 28 : 0);
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, e.externalAttributes);
    Put32(out, e.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(zip.local[i]));
    PutText(out, e.name);
    if (e.zip64) {
      Put16(out, 1);
      Put16(out, 24);
      Put64(out, e.data.size());
      Put64(out, packed[i].size());
      Put64(out, zip.local[i]);
    }
  }
  const size_t directorySize = out.size() - directoryOffset;
  if (layout.zip64End) {
    const size_t record = out.size();
    Put32(out, 0x06064b50);
    // Counts the bytes that follow this field: 2 + 2 + 4 + 4 + 4 * 8 = 44. It must change if a
    // field is added to the record.
    Put64(out, 44);
    Put16(out, 45);
    Put16(out, 45);
    Put32(out, 0);
    Put32(out, 0);
    Put64(out, entries.size());
    Put64(out, entries.size());
    Put64(out, directorySize);
    Put64(out, directoryOffset);
    Put32(out, 0x07064b50);
    Put32(out, 0);
    Put64(out, record);
    Put32(out, 1);
  }
  zip.end = out.size();
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, layout.zip64End ? 0xFFFF : static_cast<uint16_t>(entries.size()));
  Put16(out, layout.zip64End ? 0xFFFF : static_cast<uint16_t>(entries.size()));
  Put32(out, layout.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(directorySize));
  Put32(out, layout.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(directoryOffset));
  // Only the comment is counted, so the trailer lies beyond the end the record declares.
  Put16(out, static_cast<uint16_t>(layout.comment.size()));
  PutText(out, layout.comment);
  PutText(out, layout.trailer);

  zip.bytes.assign(layout.prefix.begin(), layout.prefix.end());
  zip.bytes.insert(zip.bytes.end(), out.begin(), out.end());
  // Done after the offsets were written: the positions now index zip.bytes, while the recorded
  // offsets stay short by the prefix. With a 10-byte prefix the first entry is recorded at 0 and
  // found at 10.
  for (size_t& at : zip.local) at += layout.prefix.size();
  for (size_t& at : zip.central) at += layout.prefix.size();
  zip.end += layout.prefix.size();
  return zip;
}

// The archive's bytes as a string, for writing to a file.
inline std::string ZipText(const std::vector<TestEntry>& entries, const TestLayout& layout = {}) {
  const TestZip zip = WriteZip(entries, layout);
  return std::string(zip.bytes.begin(), zip.bytes.end());
}

}  // namespace zipbuilder
