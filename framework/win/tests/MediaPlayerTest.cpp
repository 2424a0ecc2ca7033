// The sound player against the system's media control interface and the harness's recording sound device.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

#include "framework/testsupport/TestSupport.h"
#include "framework/win/MediaPlayer.h"

namespace {

// Drives TMediaPlayer with tone files written to a scratch folder and checks it from two sides:
// status queries sent to the player's own MCI device, and the growth of the file the recording
// sound device writes. The fixture opens a 300 ms tone before a test body runs; tests that must
// catch the sound still playing open a 3000 ms one after it. Playback goes on while the test runs,
// so results are polled for with a time limit. Without a wave-output device the fixture's tests
// are skipped, and without the recording file the byte counts are left out or the test is skipped.
constexpr int kSampleRate = 22050;
constexpr int kDurationMs = 300;
// Long enough to be still playing when the test looks, even on the harness's device, which takes frames
// faster than real time.
constexpr int kLongDurationMs = 3000;

// Whole frames first, then two bytes each, so the result is always even: 300 ms gives 22050 * 300
// / 1000 = 6615 frames, 13230 bytes. The product is an int and would overflow for tones longer
// than about 97 s.
constexpr uint32_t PcmBytes(int durationMs) { return kSampleRate * durationMs / 1000 * 2; }  // mono, 16 bits
constexpr uint32_t kPcmBytes = PcmBytes(kDurationMs);

// Both helpers write the value's bytes as they lie in memory; on Windows that is the little-endian
// order a RIFF file needs.
void Put32(std::ofstream& out, uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); }
void Put16(std::ofstream& out, uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); }

// A 440 Hz tone as a PCM WAV file.
void WriteToneWav(const std::string& path, int durationMs) {
  const uint32_t pcmBytes = PcmBytes(durationMs);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 8 + 16 of the format chunk, 8
  // of the data chunk's header, together 36, and then the samples.
  Put32(out, 36 + pcmBytes);
  out.write("WAVEfmt ", 8);
  // Length of the format chunk's body, the six fields below: 2 + 2 + 4 + 4 + 2 + 2. It must change
  // if a field is added.
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // channels
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);  // bytes per second
  Put16(out, 2);                // bytes per frame
  Put16(out, 16);               // bits per sample
  out.write("data", 4);
  Put32(out, pcmBytes);
  for (uint32_t i = 0; i < pcmBytes / 2; ++i) {
    // The sample goes through int16_t because converting a negative double straight to an unsigned
    // type is undefined; the second cast only keeps the bit pattern.
    Put16(out, static_cast<uint16_t>(
                   static_cast<int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / kSampleRate))));
  }
}

// MCI_WAIT makes the command finish before the call returns. A failed query fails the test but
// does not stop it: the caller then goes on with the value left in the zeroed structure.
DWORD_PTR StatusOf(const TMediaPlayer& player, DWORD item) {
  MCI_STATUS_PARMS parameters{};
  parameters.dwItem = item;
  const MCIERROR result = mciSendCommandW(player.DeviceID(), MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                                          reinterpret_cast<DWORD_PTR>(&parameters));
  EXPECT_EQ(result, 0u) << "status item " << item;
  return parameters.dwReturn;
}

// Polls until the condition holds; false when it still does not after a few seconds.
bool WaitFor(const std::function<bool()>& condition) {
  // 500 rounds of 10 ms, at least 5 s. The check after the loop catches a condition that came true
  // during the last sleep.
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    Sleep(10);
  }
  return condition();
}

// A file just opened is in stop mode too, so this tells the end of the sound only after Play.
bool Ended(const TMediaPlayer& player) { return StatusOf(player, MCI_STATUS_MODE) == MCI_MODE_STOP; }

// The raw frames the harness's sound device has recorded so far; -1 outside the harness.
int64_t RecordedBytes() {
  const char* unixPath = std::getenv("WINE_SOUND_FILE");
  if (unixPath == nullptr) return -1;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // Wine maps its Z: drive to the root of the Unix file system, which turns the harness's path
  // into one the Windows call can open.
  const std::string path = std::string("Z:") + unixPath;
  // A file that cannot be read counts as nothing recorded yet, which callers can tell from the -1
  // above.
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  // The high half is widened before the shift; shifting a 32-bit value by 32 would be undefined.
  return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

TEST(SoundDeviceTest, HarnessModeDecidesWhetherThereIsAWaveOutputDevice) {
  const char* mode = std::getenv("WINE_SOUND");
  if (mode == nullptr) GTEST_SKIP() << "not run through tools/wine-harness.sh";
  if (std::string(mode) == "none") {
    EXPECT_EQ(waveOutGetNumDevs(), 0u);
  } else {
    EXPECT_GT(waveOutGetNumDevs(), 0u);
  }
}

class MediaPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no wave-output device (WINE_SOUND=none)";
    folder_ = ScratchDir("MediaPlayerTest");
    OpenTone("Short.wav", kDurationMs);
  }

  void OpenTone(const std::string& name, int durationMs) {
    // The tone must exist before Open. A test's second tone gets a name of its own, so it does not
    // overwrite the file the player opened in SetUp.
    player.FileName = JoinPath(folder_, name);
    WriteToneWav(player.FileName, durationMs);
    player.Open();
  }

  TMediaPlayer player;

 private:
  std::string folder_;
};

TEST_F(MediaPlayerTest, OpensTheFileAtItsStart) {
  EXPECT_NE(player.DeviceID(), 0u);
  EXPECT_EQ(StatusOf(player, MCI_STATUS_LENGTH), static_cast<DWORD_PTR>(kDurationMs));
  EXPECT_EQ(StatusOf(player, MCI_STATUS_POSITION), 0u);
  EXPECT_EQ(StatusOf(player, MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
}

TEST_F(MediaPlayerTest, PlayedSoundReachesTheDevice) {
  // The recording may already hold earlier tests' sound, so only its growth from here on counts.
  const int64_t before = RecordedBytes();
  if (before < 0) GTEST_SKIP() << "WINE_SOUND_FILE not set: not run through tools/wine-harness.sh";
  player.Play();
  EXPECT_EQ(player.Error(), 0u);
  ASSERT_TRUE(WaitFor([&] { return Ended(player); }));
  EXPECT_EQ(StatusOf(player, MCI_STATUS_POSITION), static_cast<DWORD_PTR>(kDurationMs));
  // The player can report its stop before the last frames are in the file, hence a second wait.
  EXPECT_TRUE(WaitFor([&] { return RecordedBytes() - before >= kPcmBytes; }))
      << "recorded " << RecordedBytes() - before << " bytes of " << kPcmBytes;
}

TEST_F(MediaPlayerTest, PlayWhilePlayingGoesOnFromWhereItIs) {
  OpenTone("Long.wav", kLongDurationMs);
  const int64_t before = RecordedBytes();
  player.Play();
  // The second Play has to come at a position above 0; at 0 a restart could not be told from going
  // on.
  ASSERT_TRUE(WaitFor([&] { return StatusOf(player, MCI_STATUS_POSITION) > 0; }));
  const DWORD_PTR positionBefore = StatusOf(player, MCI_STATUS_POSITION);
  ASSERT_LT(positionBefore, static_cast<DWORD_PTR>(kLongDurationMs)) << "ended before the second play";

  player.Play();
  EXPECT_EQ(player.Error(), 0u);
  EXPECT_GE(StatusOf(player, MCI_STATUS_POSITION), positionBefore);
  ASSERT_TRUE(WaitFor([&] { return Ended(player); }));
  if (before >= 0) {
    EXPECT_TRUE(WaitFor([&] { return RecordedBytes() - before >= PcmBytes(kLongDurationMs); }));
    // Gives late frames time to arrive, so that the upper bound of 2 * 132300 = 264600 bytes is
    // not checked too early.
    Sleep(200);
    EXPECT_LT(RecordedBytes() - before, 2 * PcmBytes(kLongDurationMs)) << "the sound started over";
  }
}

TEST_F(MediaPlayerTest, PlayAfterTheEndStartsAgainFromTheBeginning) {
  OpenTone("Long.wav", kLongDurationMs);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return Ended(player); }));
  // The ended sound stays at its end position, so the lower position read after the next Play can
  // only come from a restart.
  ASSERT_EQ(StatusOf(player, MCI_STATUS_POSITION), static_cast<DWORD_PTR>(kLongDurationMs));
  const int64_t before = RecordedBytes();

  player.Play();
  EXPECT_EQ(player.Error(), 0u);
  EXPECT_LT(StatusOf(player, MCI_STATUS_POSITION), static_cast<DWORD_PTR>(kLongDurationMs));
  ASSERT_TRUE(WaitFor([&] { return Ended(player); }));
  if (before >= 0) {
    EXPECT_TRUE(WaitFor([&] { return RecordedBytes() - before >= PcmBytes(kLongDurationMs); }))
        << "recorded " << RecordedBytes() - before << " bytes of " << PcmBytes(kLongDurationMs);
  }
}

TEST(MediaPlayerErrorTest, OpeningAMissingFileRaisesTheSystemText) {
  TMediaPlayer player;
  player.FileName = JoinPath(ScratchDir("MediaPlayerErrorTest"), "Missing.wav");
  try {
    player.Open();
    FAIL() << "a missing file opened";
  } catch (const EMCIDeviceError& error) {
    // The wording comes from the system and may differ with its language, so only its presence is
    // checked.
    EXPECT_STRNE(error.what(), "");
  }
  EXPECT_EQ(player.DeviceID(), 0u);
}

TEST(MediaPlayerErrorTest, PlayWithoutOpenRaises) {
  TMediaPlayer player;
  try {
    player.Play();
    FAIL() << "played without a device";
  } catch (const EMCIDeviceError& error) {
    EXPECT_STREQ(error.what(), "No MCI device open");
  }
}

}  // namespace

// The alarm asks for its sound at every tick, whatever the player is doing: asked back to back across the
// ends of a short sound, it restarts it each time it has stopped and never waits on the player.
TEST_F(MediaPlayerTest, PlayAskedBackToBackAcrossTheEndRestartsTheSound) {
  int restarts = 0;
  DWORD_PTR previous = 0;
  const DWORD started = GetTickCount();
  // The unsigned difference stays right when the tick count wraps. The limit ends the loop if the
  // sound never restarts, and the final count then fails.
  while (restarts < 3 && GetTickCount() - started < 20'000) {
    player.Play();
    ASSERT_EQ(player.Error(), 0u);
    const DWORD_PTR position = StatusOf(player, MCI_STATUS_POSITION);
    // Position only grows while the sound plays, so a drop, say from 290 to 5, marks one restart.
    if (position < previous) ++restarts;
    previous = position;
  }
  EXPECT_EQ(restarts, 3);
}
