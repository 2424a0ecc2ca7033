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
  // -SecondStage: this run is the uninstall's second stage, the copy the first stage staged.
  bool SecondStage = false;
  // The language the installer speaks ("ru", "en", ...): the help's shortcut opens the help in it.
  std::string Language = "ru";
};

// Ends a running timer, moves the distribution set from the installer's own folder into the install
// folder, registers it in the installed programs, makes its shortcuts, starts the timer as the user and
// tells the user where it is.
TExitCode Install(const ProcessValues& values, const TRunOptions& options);

// First stage: removes what it can and stages a copy of itself where only administrators can write, to run
// once at the next logon of whoever logs on first (quiet, it starts that copy at once). Second stage, run as
// that copy: removes the rest.
TExitCode Uninstall(ProcessValues& values, const TRunOptions& options);
