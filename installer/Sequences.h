// The install sequence and the two stages of the uninstall sequence.
#pragma once

#include <string>

#include "ProcessValues.h"
#include "installer/rules/ExitCode.h"

// What the command line asks beside the sequence.
struct TRunOptions {
  // -Quiet: no box at all; every question gets its safe answer (the settings file stays).
  bool Quiet = false;
  // -Desktop: the install makes the desktop's shortcut too.
  bool DesktopShortcut = false;
  // The language the installer speaks ("ru", "en", ...): the help's shortcut opens the help in it.
  std::string Language = "ru";
};

// Ends a running timer, moves the distribution set from the installer's own folder into the install
// folder, registers it in the installed programs, makes its shortcuts, starts the timer as the user and
// tells the user where it is.
TExitCode Install(const ProcessValues& values, const TRunOptions& options);

// First stage when run from the install folder: removes what it can and registers a copy of itself in the
// temporary folder to run once at the next logon (quiet, it starts that copy at once). Second stage when
// run as that copy: removes the rest.
TExitCode Uninstall(ProcessValues& values, const TRunOptions& options);
