// The time of day the engine reads. The program reads the real clock; tests put in their own.
#pragma once

struct TTimeOfDay {
  int Hour, Minute, Second;
};

using TTimeOfDaySource = TTimeOfDay (*)();
extern TTimeOfDaySource CurrentTimeOfDay;

// The local time of the system clock.
TTimeOfDay SystemTimeOfDay();
