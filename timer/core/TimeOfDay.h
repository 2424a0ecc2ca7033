// A reading of the time of day, in whole seconds.
#pragma once

struct TTimeOfDay {
  int Hour, Minute, Second;
};
