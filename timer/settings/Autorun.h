// The autorun value "Timer" under the system's Run key: machine-wide where the program may write there,
// otherwise the current user's, so that the option never shows as set while nothing was stored.
#pragma once

#include <string>

// kRunKey and kAutorunValue, which the uninstaller removes from both keys.
#include "contract/Contract.h"
#include "framework/win/Registry.h"

// Opens the machine-wide Run key through machine (creating it if missing; the key is left open) and
// tells whether the value is there, or else in the user's Run key.
bool AutorunValuePresent(TRegistry& machine);
// Stores the program's path, in double quotes so that a path with blanks cannot start another
// program: machine-wide when that key can be opened for writing (the user's copy then goes, so the
// program starts once), else in the user's key.
void WriteAutorunValue(TRegistry& machine, const std::string& programPath);
// Removes the value from both keys where it can.
void RemoveAutorunValue(TRegistry& machine);
