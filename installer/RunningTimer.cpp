// Ending the running timer and waiting for it.
#include "RunningTimer.h"

#include <windows.h>

#include "Staging.h"
#include "contract/Contract.h"
#include "framework/base/Utf16.h"
#include "framework/win/Handles.h"

namespace {

// How long the asking start may take.
constexpr DWORD kAskWait = 30000;
// How long the running timer may take to end once it took the request.
constexpr DWORD kEndWait = 15000;

// The running timer's process, opened to wait for it; null when none runs.
UniqueKernelHandle RunningTimerProcess() {
  const HWND window = FindWindowW(Utf8ToWide(kMainWindowClass).c_str(), nullptr);
  DWORD pid = 0;
  if (!window || !GetWindowThreadProcessId(window, &pid)) return {};
  return UniqueKernelHandle(OpenProcess(SYNCHRONIZE, FALSE, pid));
}

}  // namespace

void AskTimerToEnd(const std::string& timerProgram, const std::string& place, const TInstallerCalls& calls) {
  const std::string copy = StageProgram(timerProgram, place, calls);
  if (copy.empty()) return;
  // The asking start waits for the running timer's window and answer itself.
  if (const UniqueKernelHandle asking = calls.Start(copy, "exit"))
    (void)WaitForSingleObject(asking.get(), kAskWait);
  RemoveStaged(copy);
}

bool EndRunningTimer(const std::string& timerProgram) {
  const UniqueKernelHandle running = RunningTimerProcess();
  if (!running) return !FindWindowW(Utf8ToWide(kMainWindowClass).c_str(), nullptr);
  AskTimerToEnd(timerProgram, StagingPlace());
  return WaitForSingleObject(running.get(), kEndWait) == WAIT_OBJECT_0;
}
