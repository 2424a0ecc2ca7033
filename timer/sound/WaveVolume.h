// The timer's own sound at the user's volume: a WAV file's samples scaled, so that the sound is quieter
// without touching the system's volume. No windows.h here: the rule is tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The settings' volume, held within 0 (silent) and 100 (as the file is).
int HeldVolume(int32_t percent);

// The file with every sample of its PCM data (8 or 16 bits) scaled to `percent` of itself, the rest of
// the file as it was; none for a file that is no such WAV (another coding, a broken or cut file), which
// then plays as it is.
std::optional<std::vector<uint8_t>> WaveAtVolume(std::span<const uint8_t> file, int percent);
