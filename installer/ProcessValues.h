// The values every step of the installer shares, computed once at start.
#pragma once

#include <string>

#include "Registry.h"

struct ProcessValues {
  Registry InstallRegistry;
  std::string TempFolder;
  std::string InstallFolder;
  std::string WindowsFolder;
};

// Computes the values in their fixed order from the environment, before the command line is looked at.
ProcessValues ComputeProcessValues();
