// Benchmark: one load of each shipped skin, from the archive to the repainted window, as the timer does
// it; prints the median time per skin for tools/skin-bench.sh, which sets it beside unzip's, and the
// median time of each part of the load from the step marks of the traced build.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/StepMarks.h"
#include "contract/Contract.h"
#include "framework/base/Utf16.h"
#include "framework/win/Application.h"
#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"

namespace {

constexpr int kRepeats = 15;

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The settings file is the harness prefix's own: a skin some test left chosen there must not be
// looked for (its warning would wait for an answer), and the bench leaves none behind.
void DeleteSettingsFile() {
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  (void)DeleteFileW((std::wstring(windows) + L"\\" + Utf8ToWide(kSettingsFileName)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  DeleteSettingsFile();
  TApplication app;
  app.SetTitle("Таймер Lumeva");
  TTimerApplication timer;  // loads the default skin once, as at start-up
  TMainWindow& window = timer.Window();
  window.RestoreMainForm();
  for (int i = 1; i < argc; ++i) {
    WriteSetting(timer.SettingsFile, Setting::Skin, argv[i]);
    std::vector<double> times;
    // Each part's time runs from the end of the part before it; the repaint is the last part.
    std::vector<std::string> parts;
    std::map<std::string, std::vector<double>> partTimes;
    for (int k = 0; k < kRepeats; ++k) {
      (void)TakeStepMarks();
      const double start = NowMs();
      timer.Skins().Load();
      std::vector<TStepMark> marks = TakeStepMarks();
      RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      const double end = NowMs();
      times.push_back(end - start);
      marks.push_back({"repaint", end});
      double previous = start;
      std::map<std::string, int> seen;
      for (const TStepMark& mark : marks) {
        const int count = ++seen[mark.Step];
        const std::string part = count > 1 ? mark.Step + (" (" + std::to_string(count) + ")") : mark.Step;
        if (k == 0) parts.push_back(part);
        partTimes[part].push_back(mark.Ms - previous);
        previous = mark.Ms;
      }
    }
    std::printf("%s\t%.3f\n", argv[i], Median(times));
    for (const std::string& part : parts)
      std::printf("part\t%s\t%s\t%.3f\n", argv[i], part.c_str(), Median(partTimes[part]));
  }
  DeleteSettingsFile();
  return 0;
}
