// The volume of the timer's own sound: PCM samples scaled, everything else of the file kept, and any
// file that is no plain PCM WAV left to play as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "timer/sound/WaveVolume.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

// A WAV file of one channel with the samples given, a "LIST" chunk of odd length before its data.
std::vector<uint8_t> Wave(uint16_t format, uint16_t bits, const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> body;
  PutId(body, "WAVE");
  PutId(body, "fmt ");
  Put32(body, 16);
  Put16(body, format);
  Put16(body, 1);
  Put32(body, 8000);
  Put32(body, 8000 * bits / 8);
  Put16(body, bits / 8);
  Put16(body, bits);
  PutId(body, "LIST");
  Put32(body, 3);
  body.insert(body.end(), {'a', 'b', 'c', 0});  // padded to an even length
  PutId(body, "data");
  Put32(body, static_cast<uint32_t>(samples.size()));
  body.insert(body.end(), samples.begin(), samples.end());
  std::vector<uint8_t> file;
  PutId(file, "RIFF");
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}
std::vector<uint8_t> Samples16(const std::vector<int16_t>& values) {
  std::vector<uint8_t> bytes;
  for (int16_t v : values) Put16(bytes, static_cast<uint16_t>(v));
  return bytes;
}

TEST(WaveVolumeTest, SixteenAndEightBitSamplesAreScaledAndTheRestKept) {
  const std::vector<uint8_t> loud = Wave(1, 16, Samples16({10000, -10000, 32767, -32768, 0}));
  const auto at30 = WaveAtVolume(loud, 30);
  ASSERT_TRUE(at30);
  EXPECT_EQ(*at30, Wave(1, 16, Samples16({3000, -3000, 9830, -9830, 0})));
  EXPECT_EQ(*WaveAtVolume(loud, 100), loud);
  EXPECT_EQ(*WaveAtVolume(loud, 0), Wave(1, 16, Samples16({0, 0, 0, 0, 0})));

  const auto eight = WaveAtVolume(Wave(1, 8, {255, 0, 128, 228}), 50);
  ASSERT_TRUE(eight);
  EXPECT_EQ(*eight, Wave(1, 8, {191, 64, 128, 178}));
}

TEST(WaveVolumeTest, AVolumeOutOfRangeIsHeldWithinIt) {
  EXPECT_EQ(HeldVolume(400), 100);
  EXPECT_EQ(HeldVolume(-5), 0);
  EXPECT_EQ(HeldVolume(30), 30);
  const std::vector<uint8_t> loud = Wave(1, 16, Samples16({20000}));
  EXPECT_EQ(*WaveAtVolume(loud, 400), loud);
}

TEST(WaveVolumeTest, WhatIsNoPlainPcmWaveIsLeftAsItIs) {
  std::vector<uint8_t> cut = Wave(1, 16, Samples16({1, 2, 3}));
  cut.resize(cut.size() - 4);  // the data chunk says more than is there
  const std::string mp3 = "ID3\x04 not a wave at all";
  const std::vector<std::vector<uint8_t>> refused = {
      Wave(3, 32, Samples16({1, 2})),  // floating point
      Wave(1, 24, {1, 2, 3}),         cut, std::vector<uint8_t>(mp3.begin(), mp3.end()), {},
  };
  for (const auto& file : refused) EXPECT_FALSE(WaveAtVolume(file, 30)) << file.size();
}

// The head decides before the file is read: a copy of a plain PCM WAV up to the bound, none of anything
// else, and a PCM WAV past the bound refused whatever its head says of its data.
TEST(WaveVolumeTest, TheHeadDecidesWhetherACopyIsMadeAndALongWaveIsRefused) {
  const std::vector<uint8_t> pcm = Wave(1, 16, Samples16({1, 2, 3}));
  std::vector<uint8_t> junkFirst = pcm;  // a short chunk before "fmt ", as some programs write
  const std::vector<uint8_t> junk = {'J', 'U', 'N', 'K', 5, 0, 0, 0, 1, 2, 3, 4, 5, 0};
  junkFirst.insert(junkFirst.begin() + 12, junk.begin(), junk.end());
  std::vector<uint8_t> fmtPastHead = pcm;  // a chunk as long as the head before "fmt "
  std::vector<uint8_t> longChunk = {'L', 'I', 'S', 'T'};
  Put32(longChunk, kWaveHeadBytes);
  longChunk.resize(longChunk.size() + kWaveHeadBytes);
  fmtPastHead.insert(fmtPastHead.begin() + 12, longChunk.begin(), longChunk.end());
  std::vector<uint8_t> dataFirst;
  PutId(dataFirst, "RIFF");
  Put32(dataFirst, 16);
  PutId(dataFirst, "WAVE");
  PutId(dataFirst, "data");
  Put32(dataFirst, 0);
  const std::string mp3 = "ID3\x04 not a wave at all";
  const std::vector<uint8_t> noWave(mp3.begin(), mp3.end());
  using S = TWaveScaling;
  const struct {
    const char* what;
    std::vector<uint8_t> file;
    uint64_t size;
    S scaling;
  } kCases[] = {
      {"16 bits", pcm, pcm.size(), S::Scalable},
      {"8 bits", Wave(1, 8, {1, 2}), 50, S::Scalable},
      {"a chunk before the format", junkFirst, junkFirst.size(), S::Scalable},
      {"at the bound", pcm, kMostScaledWaveBytes, S::Scalable},
      {"past the bound", pcm, kMostScaledWaveBytes + 1, S::TooLong},
      {"two gigabytes", pcm, uint64_t{2} << 30, S::TooLong},
      {"floating point, long", Wave(3, 32, {}), uint64_t{2} << 30, S::AsItIs},
      {"24 bits", Wave(1, 24, {1, 2, 3}), 100, S::AsItIs},
      {"no wave, long", noWave, uint64_t{2} << 30, S::AsItIs},
      {"data before the format", dataFirst, dataFirst.size(), S::AsItIs},
      {"format past the head", fmtPastHead, fmtPastHead.size(), S::AsItIs},
      {"cut in the format", std::vector<uint8_t>(pcm.begin(), pcm.begin() + 30), 30, S::AsItIs},
      {"empty", {}, 0, S::AsItIs},
  };
  for (const auto& c : kCases) {
    const std::span<const uint8_t> head(c.file.data(), std::min<size_t>(c.file.size(), kWaveHeadBytes));
    EXPECT_EQ(WaveScaling(head, c.size), c.scaling) << c.what;
  }
}

}  // namespace
