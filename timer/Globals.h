// The process-wide state of the timer, reached from every part of the program.
#pragma once

#include <cstdint>

// Seconds still to count in timer mode; 1 marks a ringing alarm.
extern int32_t TimeLeft;
// true: countdown timer; false: alarm clock.
extern bool TimerMode;
// Set when the start-up found no sound to ring with: in this run the alarm powers off, as if the
// power-off option were on, until the user switches the option off. Nothing of it is stored, so a
// start with sound works as the user last chose.
extern bool PowerOffWithoutSound;
