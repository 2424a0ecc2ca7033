// The process-wide state of the timer, reached from every part of the program.
#pragma once

#include <cstdint>
#include <string>

class TTimer;
class TIniFile;

// Seconds still to count in timer mode; 1 marks a ringing alarm.
extern int32_t TimeLeft;
// true: countdown timer; false: alarm clock.
extern bool TimerMode;
// The fast timer shared by the fade and the step buttons' auto-repeat.
extern TTimer* AnimTimer;
// The long-lived settings file, created with the settings window.
extern TIniFile* SettingsFile;

// The name every settings object opens: bare, so the file lives in the Windows directory.
inline const char kSettingsFileName[] = "ORV.ini";
