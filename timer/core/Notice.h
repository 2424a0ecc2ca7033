// What the tray icon's notification says: the time that was set, and what happens now.
#pragma once

#include <string>

#include "timer/core/TimerCore.h"

// "Отсчёт 00:25", "Будильник 07:30": the set time as the tray menu and the notification name it.
std::string SetTimeName(TTimerMode mode, int hours, int minutes);
// The time is up and it rings.
std::string TimeUpNotice(TTimerMode mode, int hours, int minutes);
// A warning before an end action appeared: the time, then the warning's own sentence.
std::string WarningNotice(TTimerMode mode, int hours, int minutes, const std::string& warning);
