// An install over a running timer: the timer is asked to end through its own hand-over, as a user's
// `Timer.exe exit` would, never killed, so that it closes as from its tray menu (its icon and scratch
// folder go with it) before its files are replaced.
#pragma once

#include <string>

#include "InstallerCalls.h"

// Starts a staged copy of timerProgram (Staging.h, below place) with the word "exit", which hands it to
// the running timer, and waits a while for it to end; the installer runs elevated, and so does what it
// starts. The copy goes afterwards.
void AskTimerToEnd(const std::string& timerProgram, const std::string& place,
                   const TInstallerCalls& calls = kSystemInstallerCalls);

// Asks the timer whose main window runs in this session to end, through the program timerProgram started
// with the word "exit" (AskTimerToEnd), and waits for the running timer's process to end. True when no timer
// runs (any more); false when one still runs after the wait.
bool EndRunningTimer(const std::string& timerProgram);
