// The process-wide time format: every time of day the program shows is written with it.
#pragma once

#include <string>

// format: "hh", "h", "mm", "m", "ss", "s" for the fields (two digits or as few as needed);
// ":" stands for the separator; other characters are copied.
void SetTimeFormat(char separator, const std::string& format);
std::string TimeToStr(int hour, int minute, int second);

// A number as a two-digit field: below 10 with a leading "0".
std::string TwoDigits(int number);
