// The distribution's files put into the install folder.
#include "PlaceFiles.h"

#include "Distribution.h"

void PlaceDistribution(const std::string& source, const std::string& folder, const TInstallerCalls& calls) {
  for (const char* name : kDistributionFiles) (void)calls.MoveFile(source + "\\" + name, folder + "\\" + name);
  // The running installer stays where it is.
  (void)calls.CopyFile(source + "\\" + kInstallerFile, folder + "\\" + kInstallerFile);
}
