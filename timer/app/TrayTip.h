// The tray icon's tip and the notification's title, in the language in use: the timer's own state
// says only what time there is to tell.
#pragma once

#include <string>

#include "timer/core/TimerCore.h"

// The program's name: the tip while nothing runs, and the notification's title.
std::string TrayTitle();
// The name, then the time and whether the count is paused.
std::string TrayTipText(const TTipTime& tip);
