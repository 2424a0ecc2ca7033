// The two clocks the application's second reads: the time of day and a monotonic clock. The program
// reads the system's; tests put in their own.
#pragma once

#include <cstdint>

#include "timer/core/TimeOfDay.h"

using TTimeOfDaySource = TTimeOfDay (*)();
extern TTimeOfDaySource CurrentTimeOfDay;

// The local time of the system clock.
TTimeOfDay SystemTimeOfDay();

// Milliseconds on a clock that only goes forward and keeps counting while the machine sleeps,
// whatever is done to the time of day.
using TMonotonicSource = int64_t (*)();
extern TMonotonicSource MonotonicMilliseconds;

// The system's tick count.
int64_t SystemMonotonicMilliseconds();
