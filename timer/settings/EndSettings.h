// The end of the time as the settings file says it: whether an action comes instead of ringing, which
// one, its warning and its program. Read afresh whenever asked, so a hand-edited file counts at once.
#pragma once

#include "timer/core/EndAction.h"
#include "timer/core/TimerCore.h"

class TIniFile;

// An unknown action word reads as power off (the action the file meant before there was a choice);
// a warning out of range as the nearest of 0 and 600 seconds.
TEndAction ReadEndAction(const TIniFile& file);
TEndPlan ReadEndPlan(const TIniFile& file);
TEndProgram ReadEndProgram(const TIniFile& file);
// 1 to 60 minutes.
int ReadSnoozeMinutes(const TIniFile& file);
