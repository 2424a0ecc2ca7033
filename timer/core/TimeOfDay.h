// A reading of the local clock: the time of day in whole seconds, and the date it falls on.
#pragma once

struct TTimeOfDay {
  int Hour, Minute, Second;
  // The date; 0s where the reading has none, which only an alarm on a given day needs.
  int Year = 0, Month = 0, Day = 0;
};
