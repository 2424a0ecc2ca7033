// The distribution's files put into the install folder.
#pragma once

#include <string>

#include "InstallerCalls.h"

// Copies the distribution set and the installer's own file from the folder source into the install folder,
// where they take the permissions the folder gives new files; the distribution folder keeps them.
void PlaceDistribution(const std::string& source, const std::string& folder,
                       const TInstallerCalls& calls = kSystemInstallerCalls);
