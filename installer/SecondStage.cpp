// The uninstall's second stage put in place and registered or started.
#include "SecondStage.h"

#include "Staging.h"
#include "contract/Contract.h"

bool ArrangeSecondStage(const std::string& uninstaller, const std::string& place, bool now,
                        const TInstallerCalls& calls) {
  const std::string copy = StageProgram(uninstaller, place, calls);
  if (copy.empty()) return false;
  if (now) return static_cast<bool>(calls.Start(copy, "-Uninstall -Quiet -SecondStage"));
  // Quoted for the same reason as the uninstall command: the folder may hold a blank.
  calls.SetRunOnce(kInstallerFile, "\"" + copy + "\" -Uninstall -SecondStage");
  return true;
}
