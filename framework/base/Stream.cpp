// Byte streams over memory and files.
#include "Stream.h"

#include <algorithm>
#include <cstring>

#include "Utf8Path.h"

void TStream::ReadBuffer(void* buffer, size_t count) {
  // The bytes of a short read are already consumed when this raises.
  if (Read(buffer, count) != count) throw EReadError();
}

uint8_t TStream::ReadByte() {
  uint8_t value;
  ReadBuffer(&value, 1);
  return value;
}

uint32_t TStream::ReadUInt32() {
  uint8_t b[4];
  ReadBuffer(b, 4);
  // Lowest byte first, whatever the machine's own order: 01 02 00 00 gives 1 + 512 = 513. The top
  // byte is widened to unsigned first, since 0x80 or more shifted by 24 does not fit an int.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

int32_t TStream::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

void TStream::WriteUInt32(uint32_t value) {
  // The same byte order as ReadUInt32, so each reads back what the other wrote.
  const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  Write(b, 4);
}

size_t TMemoryStream::Read(void* buffer, size_t count) {
  // Seek accepts positions past the end; without this test the unsigned subtraction below would
  // wrap and the copy would run outside the buffer.
  if (count == 0 || position_ >= bytes_.size()) return 0;
  const size_t n = std::min<uint64_t>(count, bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return;
  // Writing past the end fills the gap with zeros: with 4 bytes, a write of 2 at position 6 grows
  // the stream to 8. Writing inside the existing bytes overwrites them and leaves the size alone.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
}

size_t TBorrowedStream::Read(void* buffer, size_t count) {
  if (count == 0 || position_ >= size_) return 0;
  const size_t n = std::min<uint64_t>(count, size_ - position_);
  std::memcpy(buffer, data_ + position_, n);
  position_ += n;
  return n;
}

TFileStream::TFileStream(const std::string& path, FileMode mode) {
  file_ = OpenFileUtf8(path, mode == FileMode::OpenRead ? "rb" : "wb");
  // A constructor that throws never runs its destructor, so fclose is not called on a null file.
  if (!file_)
    throw mode == FileMode::OpenRead ? EFOpenError::CannotOpen(path) : EFOpenError::CannotCreate(path);
  if (mode == FileMode::OpenRead) {
    // The size is measured once here, then the position goes back to the start for the first read.
    std::fseek(file_, 0, SEEK_END);
    size_ = static_cast<uint64_t>(std::ftell(file_));
    std::fseek(file_, 0, SEEK_SET);
  }
}

TFileStream::~TFileStream() { std::fclose(file_); }

size_t TFileStream::Read(void* buffer, size_t count) { return std::fread(buffer, 1, count, file_); }

void TFileStream::Write(const void* buffer, size_t count) {
  if (std::fwrite(buffer, 1, count, file_) != count) throw EWriteError();
  // Overwriting earlier bytes after a Seek must not shrink the recorded size.
  size_ = std::max(size_, Position());
}

uint64_t TFileStream::Position() const { return static_cast<uint64_t>(std::ftell(file_)); }

void TFileStream::Seek(uint64_t position) { std::fseek(file_, static_cast<long>(position), SEEK_SET); }

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  TFileStream file(path, FileMode::OpenRead);
  std::vector<uint8_t> bytes(file.Size());
  // An empty file asks for 0 bytes and gets 0, so it yields an empty vector rather than an error.
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  TFileStream file(path, FileMode::Create);
  file.WriteBuffer(bytes.data(), bytes.size());
}
