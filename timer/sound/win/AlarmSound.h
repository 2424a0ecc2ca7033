// TAlarmSound: the sound the alarm rings, as the settings file chooses it (the file, its volume, whether
// it rises). It is opened at the start and again whenever the settings window changes it.
#pragma once

#include <string>

#include "framework/win/IniFile.h"
#include "framework/win/MediaPlayer.h"

class TAlarmSound {
 public:
  explicit TAlarmSound(const TIniFile& settings);
  // The copy played below full volume goes with the sound.
  ~TAlarmSound();
  TAlarmSound(const TAlarmSound&) = delete;
  TAlarmSound& operator=(const TAlarmSound&) = delete;

  // The start-up's opening: without a sound device the sound is not ready.
  void OpenAtStart();
  // The settings window changed the sound or its volume: opened again, where there is a device.
  void Reopen();
  // Whether the start-up found a sound to ring with.
  bool Ready() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }

  // A ring begins: a sound that rises starts again from its first step.
  void StartRing();
  // Plays the sound once from where it is (the system's alert without one); over the first seconds of
  // a ring whose sound rises, each time a step louder.
  void Play();
  // Played once where there is a sound; silent otherwise.
  void Chime();

  // What is opened (the tests read it and close it).
  TMediaPlayer& Player() { return player_; }

  // The steps of a rising sound, one a second: a fifth of the volume more each.
  static constexpr int kRisingSteps = 5;

 private:
  static bool DevicePresent();
  // Opens the sound the settings choose, or "Sound.wav" (telling why) when that cannot be opened, at
  // the settings' volume.
  void Open();
  bool OpenAt(const std::string& path, int volume);

  const TIniFile& settings_;
  TMediaPlayer player_;
  bool ready_ = true;
  // The sound opened (the chosen file, or "Sound.wav") and its volume; the rising sound's next step
  // (kRisingSteps: none to come).
  std::string path_;
  int volume_ = 100;
  int risingStep_ = kRisingSteps;
};
