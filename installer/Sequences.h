// The install sequence and the two stages of the uninstall sequence.
#pragma once

#include "ProcessValues.h"

// Moves the distribution set from the installer's own folder into the install folder, registers the
// uninstall command, starts the timer and tells the user where it is.
void Install(const ProcessValues& values);

// First stage when run from the install folder: removes what it can and registers a copy of itself in the
// temporary folder to run once at the next logon. Second stage when run as that copy: removes the rest.
void Uninstall(ProcessValues& values);
