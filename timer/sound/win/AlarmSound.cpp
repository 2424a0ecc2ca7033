// The sound the alarm rings: the user's chosen file or "Sound.wav", at the user's volume. Below full
// volume a plain PCM WAV is played from a copy whose samples are scaled (the player offers no volume of
// its own that every system follows), so the system's volume and other programs' sounds stay as they
// are; any other kind of file plays as it is.
#include "AlarmSound.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/Dialogs.h"
#include "framework/win/MultimediaLibrary.h"
#include "framework/win/ProgramPath.h"
#include "timer/settings/Settings.h"
#include "timer/sound/WaveVolume.h"

namespace {

// The scaled copy, in the user's temporary folder: written again at every opening.
std::string ScaledSoundPath() {
  wchar_t folder[MAX_PATH + 1] = L"";
  (void)GetTempPathW(MAX_PATH + 1, folder);
  return WideToUtf8(folder) + "TimerLumeva sound.wav";
}

bool OpenedAs(TMediaPlayer& player, const std::string& path) {
  player.FileName = path;
  try {
    player.Open();
    return true;
  } catch (const EMCIDeviceError&) {
    return false;
  }
}

}  // namespace

TAlarmSound::TAlarmSound(const TIniFile& settings) : settings_(settings) {}

// The player lets the copy go first.
TAlarmSound::~TAlarmSound() {
  player_.Close();
  (void)DeleteFileW(Utf8ToWide(ScaledSoundPath()).c_str());
}

bool TAlarmSound::DevicePresent() { return WaveOutputDeviceCount() > 0; }

void TAlarmSound::OpenAtStart() {
  if (DevicePresent())
    Open();
  else
    ready_ = false;
}

void TAlarmSound::Reopen() {
  if (DevicePresent()) Open();
}

// The copy at the volume where one can be made; else the file itself. The file's head is read first,
// and the whole file only when its copy is to be made, so a long file costs nothing. A WAV too long for
// a copy is not played at full volume in its place: it is refused, as a file that cannot be played is.
bool TAlarmSound::OpenAt(const std::string& path, int volume) {
  if (volume < 100) {
    try {
      TFileStream file(path, FileMode::OpenRead);
      std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(file.Size(), kWaveHeadBytes)));
      file.ReadBuffer(bytes.data(), bytes.size());
      const TWaveScaling scaling = WaveScaling(bytes, file.Size());
      if (scaling == TWaveScaling::TooLong) return false;
      if (scaling == TWaveScaling::Scalable) {
        bytes.resize(static_cast<size_t>(file.Size()));  // at most kMostScaledWaveBytes
        file.Seek(0);
        file.ReadBuffer(bytes.data(), bytes.size());
        if (const auto scaled = WaveAtVolume(bytes, volume)) {
          const std::string copy = ScaledSoundPath();
          player_.Close();  // the copy of the last opening may be the one written now
          WriteFileBytes(copy, *scaled);
          if (OpenedAs(player_, copy)) return true;
        }
      }
    } catch (const Exception&) {
      // No copy to be had (a file that cannot be read, a temporary folder that cannot be written):
      // the sound as it is.
    }
  }
  return OpenedAs(player_, path);
}

// A chosen sound that is gone, is a folder, is nothing MCI plays or is a WAV too long to be played below
// full volume is told, once for each time it is opened (at the start, or when chosen), never at a ring;
// "Sound.wav" rings instead. The program's own sound too long for a copy rings as it is: without any
// sound the alarm would carry out its action in place of ringing.
void TAlarmSound::Open() {
  const std::string chosen = ReadSetting(settings_, Setting::SoundFile);
  volume_ = HeldVolume(ReadSetting(settings_, Setting::SoundVolume));
  if (!chosen.empty()) {
    path_ = chosen;
    if (FileExists(chosen) && OpenAt(chosen, volume_)) {
      ready_ = true;
      return;
    }
    (void)MessageDlg(Text("sound.fallback", {chosen}), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
  }
  path_ = ProgramFolder() + "\\Sound.wav";
  ready_ = OpenAt(path_, volume_) || OpenAt(path_, 100);
}

void TAlarmSound::StartRing() {
  risingStep_ = ReadSetting(settings_, Setting::SoundRising) ? 0 : kRisingSteps;
}

// A step is taken once the sound has played out, so a long sound is never cut short; the last step is
// the volume itself. Without a sound (or once a step could not open one), the system's alert.
void TAlarmSound::Play() {
  if (player_.DeviceID() != 0 && risingStep_ < kRisingSteps && !player_.Playing()) {
    (void)OpenAt(path_, volume_ * (risingStep_ + 1) / kRisingSteps);
    ++risingStep_;
  }
  if (player_.DeviceID() != 0)
    player_.Play();
  else
    (void)MessageBeep(MB_OK);
}

void TAlarmSound::Chime() {
  if (player_.DeviceID() != 0) player_.Play();
}
