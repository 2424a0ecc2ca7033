// Carrying out an end action through the system's calls, all of which go through one seam.
#pragma once

#include <string>

#include "timer/core/EndAction.h"
#include "timer/power/EndActionCalls.h"

// The calls the end actions make: the system's. Tests put in their own.
extern TEndActionCalls* EndActionCalls;

// Whether this computer can do the action now: sleep and hibernate only where the system reports them
// available; every other action always.
bool EndActionAvailable(TEndAction action);

// Asks the system to carry the action out ("light": programs may refuse to close). Empty when the
// system accepted it; otherwise one sentence in the program's language with the reason the system gave.
std::string CarryOutEndAction(TEndAction action, bool light, const TEndProgram& program);
