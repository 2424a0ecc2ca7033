// The sound the alarm rings: the user's chosen file or "Sound.wav", at the user's volume. Below full
// volume a plain PCM WAV is played from a copy whose samples are scaled (the player offers no volume of
// its own that every system follows), so the system's volume and other programs' sounds stay as they
// are; any other kind of file plays as it is.
#include <windows.h>

#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/Dialogs.h"
#include "timer/main/MainWindow.h"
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

// The copy at the volume where one can be made; else the file itself.
bool TMainWindow::OpenSound(const std::string& path, int volume) {
  if (volume < 100) {
    try {
      if (const auto scaled = WaveAtVolume(ReadFileBytes(path), volume)) {
        const std::string copy = ScaledSoundPath();
        AlarmPlayer.Close();  // the copy of the last opening may be the one written now
        WriteFileBytes(copy, *scaled);
        if (OpenedAs(AlarmPlayer, copy)) return true;
      }
    } catch (const Exception&) {
      // No copy to be had (a file that cannot be read, a temporary folder that cannot be written):
      // the sound as it is.
    }
  }
  return OpenedAs(AlarmPlayer, path);
}

// A chosen sound that is gone, is a folder or is nothing MCI plays is told, once for each time it is
// opened (at the start, or when chosen), never at a ring; "Sound.wav" rings instead.
void TMainWindow::OpenAlarmSound() {
  const std::string chosen = ReadSetting(SettingsFile, Setting::SoundFile);
  alarmVolume_ = HeldVolume(ReadSetting(SettingsFile, Setting::SoundVolume));
  if (!chosen.empty()) {
    alarmSoundPath_ = chosen;
    if (FileExists(chosen) && OpenSound(chosen, alarmVolume_)) {
      soundReady_ = true;
      return;
    }
    (void)MessageDlg(Text("sound.fallback", {chosen}), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
  }
  alarmSoundPath_ = ProgramFolder() + "\\Sound.wav";
  soundReady_ = OpenSound(alarmSoundPath_, alarmVolume_);
}

// A step is taken once the sound has played out, so a long sound is never cut short; the last step is
// the volume itself. Without a sound (or once a step could not open one), the system's alert.
void TMainWindow::PlayAlarmSound() {
  if (AlarmPlayer.DeviceID() != 0 && risingStep_ < kRisingSteps && !AlarmPlayer.Playing()) {
    (void)OpenSound(alarmSoundPath_, alarmVolume_ * (risingStep_ + 1) / kRisingSteps);
    ++risingStep_;
  }
  if (AlarmPlayer.DeviceID() != 0)
    AlarmPlayer.Play();
  else
    (void)MessageBeep(MB_OK);
}

// The player lets the copy go first.
void TMainWindow::DeleteScaledSound() {
  AlarmPlayer.Close();
  (void)DeleteFileW(Utf8ToWide(ScaledSoundPath()).c_str());
}
