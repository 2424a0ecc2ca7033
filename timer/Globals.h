// The process-wide state of the timer, reached from every part of the program.
#pragma once

#include <cstdint>

// Seconds still to count in timer mode; 1 marks a ringing alarm.
extern int32_t TimeLeft;
// true: countdown timer; false: alarm clock.
extern bool TimerMode;
