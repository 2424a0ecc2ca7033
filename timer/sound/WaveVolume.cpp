// Scaling a WAV file's PCM samples: the RIFF chunks walked, the format read from "fmt ", the "data"
// chunk's samples scaled in place of a copy.
#include "WaveVolume.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}
uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
bool IdAt(std::span<const uint8_t> bytes, size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

constexpr uint16_t kPcm = 1;

}  // namespace

int HeldVolume(int32_t percent) { return std::clamp(percent, 0, 100); }

// Only the head's chunks are walked: the sizes it reads are never allocated, nor the file read past it.
TWaveScaling WaveScaling(std::span<const uint8_t> head, uint64_t fileSize) {
  if (head.size() < 12 || !IdAt(head, 0, "RIFF") || !IdAt(head, 8, "WAVE")) return TWaveScaling::AsItIs;
  for (size_t at = 12; at + 8 <= head.size();) {
    const uint64_t size = Read32(head, at + 4), body = at + 8;
    if (IdAt(head, at, "data")) return TWaveScaling::AsItIs;  // samples of no format yet
    if (IdAt(head, at, "fmt ")) {
      if (size < 16 || body + 16 > head.size() || Read16(head, body) != kPcm) return TWaveScaling::AsItIs;
      const uint16_t bits = Read16(head, body + 14);
      if (bits != 8 && bits != 16) return TWaveScaling::AsItIs;
      return fileSize > kMostScaledWaveBytes ? TWaveScaling::TooLong : TWaveScaling::Scalable;
    }
    if (body + size + (size & 1) > head.size()) break;
    at = static_cast<size_t>(body + size + (size & 1));
  }
  return TWaveScaling::AsItIs;
}

std::optional<std::vector<uint8_t>> WaveAtVolume(std::span<const uint8_t> file, int percent) {
  percent = HeldVolume(percent);
  if (file.size() < 12 || !IdAt(file, 0, "RIFF") || !IdAt(file, 8, "WAVE")) return std::nullopt;
  std::optional<uint16_t> bits;
  size_t dataAt = 0, dataSize = 0;
  for (size_t at = 12; at + 8 <= file.size();) {
    const size_t size = Read32(file, at + 4), body = at + 8;
    if (size > file.size() - body) return std::nullopt;  // a chunk longer than the file: cut short
    if (IdAt(file, at, "fmt ")) {
      if (size < 16 || Read16(file, body) != kPcm) return std::nullopt;
      bits = Read16(file, body + 14);
    } else if (IdAt(file, at, "data")) {
      dataAt = body;
      dataSize = size;
      break;
    }
    at = body + size + (size & 1);
  }
  if (!bits || dataAt == 0 || (*bits != 8 && *bits != 16)) return std::nullopt;
  std::vector<uint8_t> scaled(file.begin(), file.end());
  if (*bits == 8) {
    for (size_t i = dataAt; i < dataAt + dataSize; ++i)
      scaled[i] = static_cast<uint8_t>((scaled[i] - 128) * percent / 100 + 128);
  } else {
    for (size_t i = dataAt; i + 1 < dataAt + dataSize; i += 2) {
      const auto sample = static_cast<int16_t>(Read16(file, i));
      const auto quieter = static_cast<uint16_t>(static_cast<int16_t>(sample * percent / 100));
      scaled[i] = static_cast<uint8_t>(quieter & 0xFF);
      scaled[i + 1] = static_cast<uint8_t>(quieter >> 8);
    }
  }
  return scaled;
}
