// How a run of the installer went, as its exit code says it: for administrators' tools and package
// managers, which run it quietly and read nothing else.
#pragma once

enum class TExitCode : int {
  // Done; also a run without a switch, which does nothing.
  Done = 0,
  // An error ended the run before its end: a registry value the system refused to write.
  Error = 1,
  // The timer running from the install folder did not end when asked: nothing was replaced.
  TimerStillRunning = 2,
  // The run went to its end, but what the tables of installer/rules/InstalledItems.h list is not as it
  // should be afterwards: after an install a file or a shortcut is missing, after the last uninstall
  // stage one is left.
  Incomplete = 3,
  // Installed completely, but the timer was not started: the installer ran as the system account (as
  // deployment tools run it), which has no user's desktop; a timer started there would be the system
  // account's. It starts when a user opens it (or at logon, once it is set to).
  TimerNotStarted = 4,
};

// Of two runs' outcomes (both switches), the first that is not Done.
inline TExitCode Outcome(TExitCode first, TExitCode second) {
  return first != TExitCode::Done ? first : second;
}
