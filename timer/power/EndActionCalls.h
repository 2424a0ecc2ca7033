// The system's calls an end action makes, behind a seam: the program makes the system's, tests record
// them. No windows.h here: which call an action makes, and what is refused before any call, are
// decided in portable code and tested natively.
#pragma once

#include <optional>
#include <string>

// The flags of the call that ends the session, with Windows' own values (ExitWindowsEx): the power-off
// has always asked for 1, or 5 with the programs forced to close.
inline constexpr unsigned kEndSessionSignOut = 0;
inline constexpr unsigned kEndSessionPowerOff = 1;
inline constexpr unsigned kEndSessionRestart = 2;
inline constexpr unsigned kEndSessionForce = 4;

class TEndActionCalls {
 public:
  virtual ~TEndActionCalls() = default;

  virtual bool SleepAvailable() = 0;
  virtual bool HibernateAvailable() = 0;
  // True only for an existing file, not for a folder.
  virtual bool FileExists(const std::string& path) = 0;

  // Each call answers none when the system accepted it, else the reason the system gave.
  // Signs out, powers off or restarts, as the flags say.
  virtual std::optional<std::string> EndSession(unsigned flags) = 0;
  // Sleep, or hibernation.
  virtual std::optional<std::string> Suspend(bool hibernate) = 0;
  virtual std::optional<std::string> LockSession() = 0;
  // Starts a program, or opens a file with the program the system has for it, with the arguments as
  // they are (no command interpreter reads them); an empty folder leaves the current one.
  virtual std::optional<std::string> Start(const std::string& path, const std::string& arguments,
                                           const std::string& folder) = 0;
};
