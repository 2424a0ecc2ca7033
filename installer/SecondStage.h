// Where the uninstall's second stage runs from, and when.
#pragma once

#include <string>

#include "InstallerCalls.h"

// Copies the uninstaller (the first stage's own file) into a folder below place and has the copy run as
// the second stage: at the next logon through the machine-wide RunOnce value, or at once when now is set
// (a quiet run). False when the copy could not be made there.
bool ArrangeSecondStage(const std::string& uninstaller, const std::string& place, bool now,
                        const TInstallerCalls& calls = kSystemInstallerCalls);
