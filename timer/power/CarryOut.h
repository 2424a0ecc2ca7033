// Carrying out an end action: the one call each action makes, and what is refused before any call.
#pragma once

#include <string>

#include "timer/core/EndAction.h"
#include "timer/power/EndActionCalls.h"

// Sleep and hibernate only where the calls say the computer has them; every other action always.
bool EndActionAvailable(TEndActionCalls& calls, TEndAction action);

// Makes the action's call ("light": programs may refuse to close). Empty when the system accepted
// it; otherwise one sentence in the program's language: why it was refused, or what failed and the
// reason the system gave.
std::string CarryOutEndAction(TEndActionCalls& calls, TEndAction action, bool light,
                              const TEndProgram& program);
