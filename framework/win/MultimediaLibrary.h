// The system's multimedia functions (winmm), loaded when the program first plays or asks for a sound.
#pragma once

#include <windows.h>

// mmsystem.h needs windows.h first.
#include <mmsystem.h>

// winmm is not one of the libraries Windows always takes from its own folder: imported, it would be
// looked for beside the program before the program could say where to search, so a file of that name
// beside a downloaded Timer.exe would run. Loaded here, after the search was set to the system folder.
struct TMultimediaLibrary {
  decltype(&mciSendCommandW) SendCommand;
  decltype(&mciGetErrorStringW) GetErrorString;
  decltype(&waveOutGetNumDevs) WaveOutputDevices;
};

// Loads the library once. Null when it or one of its functions is missing: the program then has no sound.
const TMultimediaLibrary* MultimediaLibrary();

// How many wave-output devices the system has; none without the library.
UINT WaveOutputDeviceCount();
