// Benchmark: one load of each shipped skin, from the archive to the repainted window, as the timer does
// it; prints the median time per skin for tools/skin-bench.sh, which sets it beside unzip's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "framework/win/Application.h"
#include "timer/main/MainWindow.h"

namespace {

constexpr int kRepeats = 15;

}  // namespace

int main(int argc, char** argv) {
  TApplication app;
  app.SetTitle("Таймер Lumeva");
  MainWindow = new TMainWindow(nullptr);  // loads the default skin once, as at start-up
  MainWindow->RestoreMainForm();
  for (int i = 1; i < argc; ++i) {
    WriteSetting(MainWindow->SettingsFile, Setting::Skin, argv[i]);
    std::vector<double> times;
    for (int k = 0; k < kRepeats; ++k) {
      const double start = NowMs();
      MainWindow->LoadSkin();
      RedrawWindow(MainWindow->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s\t%.3f\n", argv[i], times[times.size() / 2]);
  }
  // The settings file was the harness prefix's own: leave none behind.
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  (void)DeleteFileW((std::wstring(windows) + L"\\ORV.ini").c_str());
  return 0;
}
