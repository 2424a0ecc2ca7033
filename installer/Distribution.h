// The distribution's files, as the installer moves them and the uninstaller removes them.
#pragma once

#include "contract/Contract.h"

// In the order they are moved. The installer's own file (kInstallerFile) is apart: it is running while these
// move.
inline constexpr const char* kDistributionFiles[] = {
    "Winamp v2.xx.zip", "Classic v2002.08.19.zip", "ReadMe.chm", "ReadMe.en.chm", "my.ttf",
    "Sound.wav",        "Timer.exe.manifest",      "Timer.exe",  "Mono.zip"};
