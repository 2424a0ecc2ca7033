// Starting the installed timer with the signed-in user's ordinary rights. The installer runs elevated, and
// whatever it starts itself would run elevated too: the timer would then get no file virtualisation, the
// message filter would stand between it and the user's later starts, and every program it starts would be
// elevated. So the user's desktop shell, which runs with the user's own rights, is asked to start it; where
// there is no such shell (none running, or a system without the interfaces, as Wine), the timer is
// started plainly.
#pragma once

#include <string>

// The two ways, behind one seam: tests see which was taken and make the shell's way fail.
struct TStartCalls {
  // Asks the shell of the user's desktop to start the program; false when that shell or one of the
  // interfaces on the way is missing, or the shell refused.
  bool (*ThroughDesktopShell)(const std::string& program, const std::string& folder);
  // Starts the program from this process, with its rights; false when the system refused.
  bool (*Plain)(const std::string& program, const std::string& folder);
  // True when this process runs as the system account (as deployment tools run installers).
  bool (*AsSystemAccount)();
};

// The system's calls.
extern const TStartCalls kSystemStartCalls;

enum class TStartWay {
  // The desktop's shell started it, as the user.
  DesktopShell,
  // Started from the installer.
  Plain,
  // Neither way started it.
  NotStarted,
  // Not tried: the installer runs as the system account, which has no user's desktop to start it on.
  SystemAccount,
};

// Starts the program in its folder, shown normally, without waiting for it: the shell's way first; as the
// system account, not at all.
TStartWay StartAsUser(const std::string& program, const std::string& folder,
                      const TStartCalls& calls = kSystemStartCalls);
