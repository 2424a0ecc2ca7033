// Loads winmm on demand.
#include "MultimediaLibrary.h"

#include "LibraryFunction.h"

// The first call loads winmm and looks up its functions; the outcome, table or null, stays in a
// static, so a failed load is not tried again.
const TMultimediaLibrary* MultimediaLibrary() {
  static const TMultimediaLibrary* const loaded = []() -> const TMultimediaLibrary* {
    static TMultimediaLibrary library;
    const HMODULE winmm = LoadLibraryW(L"winmm.dll");
    // The chain stops at the first function not found, and callers then get null, not a
    // half-filled table.
    const bool complete = FindLibraryFunction(winmm, "mciSendCommandW", library.SendCommand) &&
                          FindLibraryFunction(winmm, "mciGetErrorStringW", library.GetErrorString) &&
                          FindLibraryFunction(winmm, "waveOutGetNumDevs", library.WaveOutputDevices);
    return complete ? &library : nullptr;
  }();
  return loaded;
}

UINT WaveOutputDeviceCount() {
  const TMultimediaLibrary* const library = MultimediaLibrary();
  return library ? library->WaveOutputDevices() : 0;
}
