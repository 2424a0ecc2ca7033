// Definitions of the process-wide state.
#include "Globals.h"

int32_t TimeLeft = 0;
bool TimerMode = true;
bool PowerOffWithoutSound = false;
