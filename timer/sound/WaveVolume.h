// The timer's own sound at the user's volume: a WAV file's samples scaled, so that the sound is quieter
// without touching the system's volume. No windows.h here: the rule is tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The settings' volume, held within 0 (silent) and 100 (as the file is).
int HeldVolume(int32_t percent);

// The most of a file a scaled copy is made from: 32 MiB, about three minutes of CD-quality stereo, longer
// than an alarm sound needs (a ring plays it again and again). The file and its copy are both in memory
// while the copy is made, on the window's thread, at the opening and at each step of a rising sound; the
// bound keeps that a small part of the 32-bit program's address space and a fraction of a second.
inline constexpr uint64_t kMostScaledWaveBytes = 32 * 1024 * 1024;
// The file's first bytes that tell whether a copy can be made, read before anything else of it: the
// "fmt " chunk comes first in the files that programs write, after at most a short chunk or two.
inline constexpr size_t kWaveHeadBytes = 64 * 1024;

// What the file's head (its first kWaveHeadBytes, or all of a shorter file) and size say about a scaled
// copy: none to be made (no PCM WAV of 8 or 16 bits, which plays as it is), one to be made, or a PCM WAV
// longer than kMostScaledWaveBytes, which cannot be played below full volume.
enum class TWaveScaling { AsItIs, Scalable, TooLong };
TWaveScaling WaveScaling(std::span<const uint8_t> head, uint64_t fileSize);

// The file with every sample of its PCM data (8 or 16 bits) scaled to `percent` of itself, the rest of
// the file as it was; none for a file that is no such WAV (another coding, a broken or cut file), which
// then plays as it is.
std::optional<std::vector<uint8_t>> WaveAtVolume(std::span<const uint8_t> file, int percent);
