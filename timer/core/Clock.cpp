// The system clock as the engine reads it.
#include "Clock.h"

#include <windows.h>

TTimeOfDay SystemTimeOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond};
}

TTimeOfDaySource CurrentTimeOfDay = SystemTimeOfDay;
