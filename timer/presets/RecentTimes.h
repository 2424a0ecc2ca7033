// The last times started, newest first, each once: the tray menu offers them beside the presets. Kept
// in the settings file as one line of the command line's words ("25m 1h30m 7:30").
#pragma once

#include <string>
#include <vector>

#include "timer/request/Request.h"

inline constexpr size_t kMostRecentTimes = 5;

// What the line holds that the grammar reads as a countdown or an alarm time, without its end word,
// each time once, at most kMostRecentTimes; words it refuses are left out.
std::vector<TRequest> RecentTimesFromText(const std::string& text);
std::string RecentTimesText(const std::vector<TRequest>& times);

// The list with the time started put first: the same time further down goes, the oldest beyond the
// cap goes; the end word does not count (a time is the same time whatever its end does).
std::vector<TRequest> WithTimeStarted(std::vector<TRequest> times, TRequest started);
