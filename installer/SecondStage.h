// Where the uninstall's second stage runs from, and when.
#pragma once

#include <string>

#include "InstallerCalls.h"

// Stages the uninstaller (the first stage's own file) below place (Staging.h) and has the copy run as
// the second stage: at the next logon of whoever logs on first, through the machine-wide RunOnce value,
// or at once when now is set (a quiet run). False when it could not be staged or started.
bool ArrangeSecondStage(const std::string& uninstaller, const std::string& place, bool now,
                        const TInstallerCalls& calls = kSystemInstallerCalls);
