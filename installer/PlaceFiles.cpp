// The distribution's files put into the install folder.
#include "PlaceFiles.h"

#include "Distribution.h"

void PlaceDistribution(const std::string& source, const std::string& folder, const TInstallerCalls& calls) {
  // Copied, not moved: a moved file keeps the access list it had in the distribution folder, which every
  // user may be able to write, and the installed timer is started elevated (asked to end) by updates and
  // the uninstall. The running installer's own file could not be moved anyway.
  for (const char* name : kDistributionFiles)
    (void)calls.CopyFile(source + "\\" + name, folder + "\\" + name);
  (void)calls.CopyFile(source + "\\" + kInstallerFile, folder + "\\" + kInstallerFile);
}
