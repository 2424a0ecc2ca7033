// What an entry's central directory header says about the file it holds.
#include "ZipEntry.h"

#include "SafeFileName.h"
#include "ZipNames.h"

namespace {

constexpr uint16_t kHostUnix = 3;
constexpr uint16_t kHostDarwin = 19;
constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixDirectory = 0040000;
constexpr uint32_t kUnixSymlink = 0120000;
constexpr uint32_t kUnixOwnerWrite = 0200;
constexpr uint32_t kDosAttributeMask = kZipReadOnly | kZipHidden | kZipSystem | kZipDirectory | kZipArchive;
constexpr uint16_t kMethodAes = 99;

bool EndsWithSeparator(const std::string& name) {
  return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

}  // namespace

TZipTime ZipTimeFromDos(uint16_t dosDate, uint16_t dosTime) {
  TZipTime time;
  time.year = 1980 + (dosDate >> 9);
  time.month = (dosDate >> 5) & 0x0F;
  time.day = dosDate & 0x1F;
  time.hour = dosTime >> 11;
  time.minute = (dosTime >> 5) & 0x3F;
  time.second = (dosTime & 0x1F) * 2;
  return time;
}

TZipEntry::TZipEntry(TZipCentralHeader header) : header_(std::move(header)) {}

std::string TZipEntry::BareName() const { return ZipBareName(header_.name); }

bool TZipEntry::IsUnsafe() const { return IsUnsafeFileName(BareName()); }

std::optional<std::string> TZipEntry::SafeFileName() const {
  if (IsUnsafe() || IsFolder() || IsSymlink()) return std::nullopt;
  return BareName();
}

bool TZipEntry::MadeOnUnix() const {
  const uint16_t host = header_.versionMadeBy >> 8;
  return (host == kHostUnix || host == kHostDarwin) && UnixMode() != 0;
}

bool TZipEntry::IsFolder() const { return EndsWithSeparator(header_.name) || (Attributes() & kZipDirectory); }

bool TZipEntry::IsSymlink() const { return MadeOnUnix() && (UnixMode() & kUnixTypeMask) == kUnixSymlink; }

bool TZipEntry::IsEncrypted() const {
  // Bit 0: encrypted; bit 6: strong encryption. Either header may carry them.
  const uint16_t flags = header_.flags | localFlags_;
  return (flags & 0x0041) != 0 || header_.method == kMethodAes;
}

uint32_t TZipEntry::Attributes() const {
  if (!MadeOnUnix()) return header_.externalAttributes & kDosAttributeMask;
  const uint32_t mode = UnixMode();
  uint32_t attributes = 0;
  if ((mode & kUnixOwnerWrite) == 0) attributes |= kZipReadOnly;
  if ((mode & kUnixTypeMask) == kUnixDirectory) attributes |= kZipDirectory;
  return attributes;
}
