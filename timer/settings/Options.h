// The options both windows show: each is set in one place, which updates the settings file, the main
// window's switch and the settings window's check box together.
#pragma once

#include <string>

// Power the computer off when the time is up, instead of ringing (PowerOffSwitch, PowerOffBox).
void SetPowerOffOption(bool on);
// Countdown timer (true) or alarm clock (false) (TimerModeSwitch, TimerModeBox, the timer's mode).
void SetTimerModeOption(bool timerMode);
// The language every window speaks: a code of kLanguages, or empty to speak as Windows does. Every
// window's texts change at once.
void SetLanguageOption(const std::string& code);
