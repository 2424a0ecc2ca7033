// The notification's sentences, from the texts of the language in use.
#include "Notice.h"

#include "framework/texts/Texts.h"
#include "timer/core/TimeFormat.h"

// The set time is worded here first, under one key for the alarm clock and another for any other
// mode, and both notices insert that finished phrase into their own text.
std::string SetTimeName(TTimerMode mode, int hours, int minutes) {
  return Text(mode == TTimerMode::AlarmClock ? "time.alarm" : "time.countdown",
              {TwoDigits(hours) + ":" + TwoDigits(minutes)});
}

std::string TimeUpNotice(TTimerMode mode, int hours, int minutes) {
  return Text("notify.timeUp", {SetTimeName(mode, hours, minutes)});
}

std::string WarningNotice(TTimerMode mode, int hours, int minutes, const std::string& warning) {
  return Text("notify.warning", {SetTimeName(mode, hours, minutes), warning});
}
