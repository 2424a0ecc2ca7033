// The options both windows show: the settings window's boxes give the same commands as the main
// window's switches, and show what the application set.
#pragma once

#include <string>

// Power the computer off when the time is up, instead of ringing (PowerOffSwitch, PowerOffBox).
void SetPowerOffOption(bool on);
// Countdown timer (true) or alarm clock (false) (TimerModeSwitch, TimerModeBox, the timer's mode).
void SetTimerModeOption(bool timerMode);
// The settings window's boxes as the application set the options (none before the window is made).
void ShowPowerOffOption(bool on);
void ShowTimerModeOption(bool timerMode);
// The language every window speaks: a code of kLanguages, or empty to speak as Windows does. Every
// window's texts change at once.
void SetLanguageOption(const std::string& code);
