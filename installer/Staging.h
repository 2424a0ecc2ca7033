// Programs the installer starts with administrator rights (the uninstall's second stage, the timer that
// asks a running one to end) run from a copy of their own in a folder made for it that only
// administrators and the system can write: neither the copy nor a library beside it can be planted or
// replaced by an ordinary user, as they could be in the distribution folder or in a user's temporary
// folder.
#pragma once

#include <string>

#include "InstallerCalls.h"

// Full access for the system and the administrators, passed on to what the folder holds, nothing taken
// from the folder above.
inline constexpr char kAdministratorsOnly[] = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";

// Where those folders are made: the Windows folder's Temp, as the system names it (not the environment).
// Ordinary users may create files there but may not delete or rename what others made, so a folder made
// fresh with the access list above stays out of their reach; it is the same for every user.
std::string StagingPlace();

// Copies program into a new folder below place, with kAdministratorsOnly and a name no one can guess (a
// name that exists already is never used), and compares the copy with the program. The copy's path, or
// "" when no folder could be made or the copy does not hold the program's bytes (it is then removed).
std::string StageProgram(const std::string& program, const std::string& place,
                         const TInstallerCalls& calls = kSystemInstallerCalls);

// Removes a staged copy and its folder, once nothing runs from it.
void RemoveStaged(const std::string& copy);
