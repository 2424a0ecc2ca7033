// The calls by which the installer, running with administrator rights, puts programs in place and has
// them run, behind one seam. What they decide (which permissions a file takes, who may write the folder
// a program runs from, what runs at the next logon) neither Wine nor a look at the files afterwards
// shows, so in-process tests record which call is made with which arguments.
#pragma once

#include <string>

#include "framework/win/Handles.h"

struct TInstallerCalls {
  // Copies the file, failing when the target exists; a new file takes the permissions its folder gives.
  // False when the system refused.
  bool (*CopyFile)(const std::string& source, const std::string& target);
  // Makes a folder that does not exist yet, with the access list given in the system's notation (SDDL);
  // false when the name exists already or the system refused.
  bool (*CreateFolder)(const std::string& path, const std::string& accessList);
  // True when both files can be read and hold the same bytes.
  bool (*SameContent)(const std::string& first, const std::string& second);
  // A name no one can guess: random hexadecimal digits.
  std::string (*RandomName)();
  // Starts the program with its arguments, from this process and with its rights; null when the system
  // refused.
  UniqueKernelHandle (*Start)(const std::string& program, const std::string& arguments);
  // Writes the command as the machine-wide RunOnce value of that name.
  void (*SetRunOnce)(const std::string& name, const std::string& command);
};

// The system's calls.
extern const TInstallerCalls kSystemInstallerCalls;
