// The system clocks as the application's second reads them.
#include "Clock.h"

#include <windows.h>

TTimeOfDay SystemTimeOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond};
}

TTimeOfDaySource CurrentTimeOfDay = SystemTimeOfDay;

int64_t SystemMonotonicMilliseconds() { return static_cast<int64_t>(GetTickCount64()); }

TMonotonicSource MonotonicMilliseconds = SystemMonotonicMilliseconds;
