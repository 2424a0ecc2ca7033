// The alarm's sound chosen by the user, in process: the chosen file rings, one that is gone, is a folder
// or is no sound falls back to "Sound.wav" with one report (never at a ring), and the settings window's
// row refuses what is no file, writes and opens a chosen one at once, and tests it.
#include <filesystem>
#include <fstream>

#include "GroupLayout.h"
#include "MainWindowFixture.h"
#include "ScreenUser.h"
#include "framework/base/Stream.h"
#include "framework/win/Handles.h"
#include "timer/sound/WaveVolume.h"

namespace {

using K = TRequest::TKind;

class AlarmSoundTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(Utf8ToWide(Chosen())), ignored);
    std::filesystem::remove(std::filesystem::path(Utf8ToWide(NoSound())), ignored);
  }
  static std::string Default() { return ProgramFolder() + "\\Sound.wav"; }
  // A copy of the shipped sound under another name, and a file that is no sound at all.
  static std::string Chosen() { return ProgramFolder() + "\\Chosen sound.wav"; }
  static std::string NoSound() { return ProgramFolder() + "\\No sound.wav"; }
  static void MakeFiles() {
    std::filesystem::copy_file(std::filesystem::path(Utf8ToWide(Default())),
                               std::filesystem::path(Utf8ToWide(Chosen())),
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(std::filesystem::path(Utf8ToWide(NoSound())), std::ios::binary) << "RIFF, but no sound";
  }
  // A new start of the program with the settings file as it is.
  void Restart() {
    Destroy();
    Build();
  }
  void After(int64_t milliseconds) {
    g_fakeMonotonic += milliseconds;
    program->Tick();
  }
};

TEST_F(AlarmSoundTest, TheChosenSoundIsOpenedAtTheStartAndNoChoiceIsSoundWav) {
  EXPECT_EQ(program->Sound().Player().FileName, Default());
  EXPECT_NE(program->Sound().Player().DeviceID(), 0u);
  MakeFiles();
  WriteSetting(form->SettingsFile, Setting::SoundFile, Chosen());
  Restart();
  EXPECT_EQ(program->Sound().Player().FileName, Chosen());
  EXPECT_NE(program->Sound().Player().DeviceID(), 0u);
  EXPECT_TRUE(program->Sound().Ready());
}

TEST_F(AlarmSoundTest, AChosenSoundThatCannotBeOpenedFallsBackToSoundWavWithOneReport) {
  MakeFiles();
  for (const std::string& refused : {ProgramFolder() + "\\Gone.wav", ProgramFolder(), NoSound()}) {
    SCOPED_TRACE(refused);
    WriteSetting(form->SettingsFile, Setting::SoundFile, refused);
    User user;
    Restart();
    program->Perform({K::Countdown, 0, 1});
    for (int second = 0; second < 65; ++second) After(1'000);  // a minute, then five rings
    EXPECT_TRUE(program->Timer().Ringing());
    EXPECT_EQ(user.Seen(), std::vector<std::string>{Text("sound.fallback", {refused})});
    EXPECT_EQ(program->Sound().Player().FileName, Default());
    EXPECT_NE(program->Sound().Player().DeviceID(), 0u);
    EXPECT_TRUE(program->Sound().Ready());
    EXPECT_FALSE(program->Timer().PowerOffForced());
  }
}

// Below full volume the player plays a copy of the sound whose samples are scaled; a volume out of range
// is held within 0 and 100.
TEST_F(AlarmSoundTest, TheVolumeIsTheCopysAndAVolumeOutOfRangeIsHeld) {
  MakeFiles();
  WriteSetting(form->SettingsFile, Setting::SoundFile, Chosen());
  const std::vector<uint8_t> original = ReadFileBytes(Chosen());
  for (const auto& [stored, played] : {std::pair{30, 30}, std::pair{-5, 0}}) {
    SCOPED_TRACE(stored);
    WriteSetting(form->SettingsFile, Setting::SoundVolume, stored);
    Restart();
    EXPECT_NE(program->Sound().Player().FileName, Chosen());
    EXPECT_NE(program->Sound().Player().DeviceID(), 0u);
    program->Sound().Player().Close();  // lets the copy be read
    EXPECT_EQ(ReadFileBytes(program->Sound().Player().FileName), *WaveAtVolume(original, played));
  }
  WriteSetting(form->SettingsFile, Setting::SoundVolume, 400);
  Restart();
  EXPECT_EQ(program->Sound().Player().FileName, Chosen());
}

// Rising: each ring after the sound has played out is a step louder, a fifth of the volume each, up to
// the volume; without it every ring is at the volume.
TEST_F(AlarmSoundTest, ARisingSoundStepsUpToItsVolumeOverTheFirstRings) {
  const std::vector<uint8_t> original = ReadFileBytes(Default());
  auto levelPlayed = [&] {
    const std::vector<uint8_t> played = ReadFileBytes(program->Sound().Player().FileName);
    for (int level = 0; level <= 100; ++level)
      if (WaveAtVolume(original, level) == played) return level;
    return -1;
  };
  for (const bool rising : {true, false}) {
    SCOPED_TRACE(rising);
    WriteSetting(form->SettingsFile, Setting::SoundRising, rising);
    WriteSetting(form->SettingsFile, Setting::SoundVolume, 50);
    Restart();
    if (program->Sound().Player().DeviceID() == 0) GTEST_SKIP() << "no sound device in this run";
    program->Perform({K::Countdown, 0, 1});
    After(59'000);
    std::vector<int> levels;
    for (int ring = 0; ring < 7; ++ring) {
      for (int i = 0; i < 60 && program->Sound().Player().Playing(); ++i) Pump(50);
      After(1'000);
      levels.push_back(levelPlayed());
    }
    EXPECT_TRUE(program->Timer().Ringing());
    EXPECT_EQ(levels, rising ? (std::vector<int>{10, 20, 30, 40, 50, 50, 50}) : std::vector<int>(7, 50));
  }
}

// A PCM WAV of `size` bytes (16 bits, one channel) whose samples are silence: its header written, the
// rest left to the file system to give (sparse, so the test writes only the header).
void MakeLongWave(const std::string& path, uint64_t size) {
  std::vector<uint8_t> head;
  const auto put = [&](uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) head.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  const auto id = [&](const char* text) { head.insert(head.end(), text, text + 4); };
  id("RIFF");
  put(size - 8, 4);
  id("WAVE");
  id("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  id("data");
  put(size - 44, 4);
  WriteFileBytes(path, head);
  const UniqueFile file(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file.get()));
}

// Below full volume a WAV is read only when its copy can be made: one too long for it is refused as an
// unplayable one, never read whole (in the 32-bit program a file of a gigabyte or two could not even be
// held), and "Sound.wav" rings at the volume instead.
TEST_F(AlarmSoundTest, AChosenWaveTooLongForACopyFallsBackToSoundWavWithOneReport) {
  const std::string longWave = ProgramFolder() + "\\Long sound.wav";
  MakeLongWave(longWave, kMostScaledWaveBytes + 2);
  WriteSetting(form->SettingsFile, Setting::SoundFile, longWave);
  WriteSetting(form->SettingsFile, Setting::SoundVolume, 30);
  User user;
  Restart();
  EXPECT_EQ(user.Seen(), std::vector<std::string>{Text("sound.fallback", {longWave})});
  EXPECT_TRUE(program->Sound().Ready());
  program->Sound().Player().Close();  // lets the copy be read
  EXPECT_EQ(ReadFileBytes(program->Sound().Player().FileName), *WaveAtVolume(ReadFileBytes(Default()), 30));
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(Utf8ToWide(longWave)), ignored);
}

// The program's own sound too long for a copy rings as it is: without a sound at all the alarm would
// carry out its action instead of ringing.
TEST_F(AlarmSoundTest, SoundWavTooLongForACopyRingsAsItIs) {
  WriteSetting(form->SettingsFile, Setting::SoundVolume, 30);
  Destroy();  // the player lets the shipped sound go
  const std::filesystem::path shipped(Utf8ToWide(Default())), aside(Utf8ToWide(Default() + ".aside"));
  std::filesystem::rename(shipped, aside);
  MakeLongWave(Default(), kMostScaledWaveBytes + 2);
  User user;
  Build();
  EXPECT_EQ(user.Seen(), std::vector<std::string>{});
  EXPECT_EQ(program->Sound().Player().FileName, Default());
  EXPECT_TRUE(program->Sound().Ready());
  EXPECT_FALSE(program->Timer().PowerOffForced());
  Destroy();
  std::filesystem::remove(shipped);
  std::filesystem::rename(aside, shipped);
  Build();
}

class SoundOptionsTest : public AlarmSoundTest {
 protected:
  void SetUp() override {
    AlarmSoundTest::SetUp();
    MakeFiles();
    trayMenu->SettingsItemClick(nullptr);
    SettingsWindow()->FoldOutClick(SettingsWindow()->NotifyTab);
  }
  // The field's text as the user leaves it.
  void Enter(const std::string& text) {
    (void)SetWindowTextW(SettingsWindow()->SoundEdit->Handle(), Utf8ToWide(text).c_str());
    SettingsWindow()->SoundEditExit(SettingsWindow()->SoundEdit);
  }
};

TEST_F(SoundOptionsTest, TheFieldTakesAFileOpensItAtOnceAndRefusesWhatIsNoFile) {
  for (const std::string& refused : {ProgramFolder(), ProgramFolder() + "\\Gone.wav"}) {
    User user;
    Enter(refused);
    EXPECT_EQ(user.Seen(), std::vector<std::string>{Text("settings.sound.notAFile", {refused})});
    EXPECT_EQ(SettingsWindow()->SoundEdit->Text(), "");
    EXPECT_EQ(form->SettingsFile.ReadString("Misc", "SoundFile", "absent"), "absent");
  }
  Enter(Chosen());
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::SoundFile), Chosen());
  EXPECT_EQ(program->Sound().Player().FileName, Chosen());
  (void)SendMessageW(SettingsWindow()->SoundTestButton->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(program->Sound().Player().Error(), 0u);
  // An empty field: "Sound.wav" again.
  Enter("");
  EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::SoundFile), "");
  EXPECT_EQ(program->Sound().Player().FileName, Default());
  // A file the player cannot play is taken as the user's choice, and told at once.
  User user;
  Enter(NoSound());
  EXPECT_EQ(user.Seen(), std::vector<std::string>{Text("sound.fallback", {NoSound()})});
  EXPECT_EQ(program->Sound().Player().FileName, Default());
}

TEST_F(SoundOptionsTest, TheVolumeFieldWritesEachChangeHeldAndOpensTheSoundAtItWhenLeft) {
  (void)SendMessageW(SettingsWindow()->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(SettingsWindow()->VolumeEdit->Text(), "100");
  for (const auto& [typed, held] :
       {std::pair{"400", 100}, std::pair{"99999999999", 100}, std::pair{"", 0}, std::pair{"30", 30}}) {
    SCOPED_TRACE(typed);
    (void)SetWindowTextW(SettingsWindow()->VolumeEdit->Handle(), Utf8ToWide(typed).c_str());
    EXPECT_EQ(ReadSetting(form->SettingsFile, Setting::SoundVolume), held);
  }
  SettingsWindow()->VolumeEditExit(SettingsWindow()->VolumeEdit);
  EXPECT_EQ(SettingsWindow()->VolumeEdit->Text(), "30");
  EXPECT_NE(program->Sound().Player().FileName, Default());  // the scaled copy
  (void)SendMessageW(SettingsWindow()->SoundTestButton->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(program->Sound().Player().Error(), 0u);
  EXPECT_EQ(SettingsWindow()->VolumeEdit->Describe().Name, "Громкость звука, процентов");
  EXPECT_FALSE(SettingsWindow()->RisingBox->Checked());
  (void)SendMessageW(SettingsWindow()->RisingBox->Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(ReadSetting(form->SettingsFile, Setting::SoundRising));
}

TEST_F(SoundOptionsTest, TheRowSitsInsideItsGroupAndIsReadByItsLabel) {
  ExpectControlsInsideWithoutOverlaps(*SettingsWindow()->NotifyOptions);
  EXPECT_EQ(SettingsWindow()->SoundEdit->Describe().Name, "Звук");
  EXPECT_EQ(SettingsWindow()->SoundBrowseButton->Describe().Name, "Выбрать звук");
}

}  // namespace
