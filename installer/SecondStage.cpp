// The uninstall's second stage put in place and registered or started.
#include "SecondStage.h"

#include "contract/Contract.h"

bool ArrangeSecondStage(const std::string& uninstaller, const std::string& place, bool now,
                        const TInstallerCalls& calls) {
  const std::string copy = place + "\\" + kInstallerFile;
  (void)calls.CopyFile(uninstaller, copy);
  if (now) {
    (void)calls.Start(copy, "-Uninstall -Quiet");
  } else {
    // Quoted for the same reason as the uninstall command: the folder may hold a blank.
    calls.SetRunOnce(kInstallerFile, "\"" + copy + "\" -Uninstall");
  }
  return true;
}
