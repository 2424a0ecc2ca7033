// The footprint benchmark's hand on a program: starts it from its folder, times it to its window, keeps
// it running for the measures taken from outside, then ends it.
//   footprint_launch EXE CLASS TITLE SECONDS
// prints the milliseconds from the launch to a top-level window of the program with that class and
// title, then ends the program SECONDS later. Exits 1 when the program ends or shows no such window.
// The program inherits the launch time (TIMER_STEP_ORIGIN), from which a traced build counts its marks.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "bench/BenchClock.h"
#include "framework/win/Handles.h"

namespace {

struct WindowQuery {
  DWORD processId;
  const wchar_t* className;
  const wchar_t* title;
  bool found = false;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam) {
  auto& query = *reinterpret_cast<WindowQuery*>(lParam);
  DWORD processId = 0;
  (void)GetWindowThreadProcessId(window, &processId);
  if (processId != query.processId) return TRUE;
  wchar_t text[256];
  if (GetClassNameW(window, text, 256) == 0 || std::wcscmp(text, query.className) != 0) return TRUE;
  (void)GetWindowTextW(window, text, 256);
  query.found = std::wcscmp(text, query.title) == 0;
  return !query.found;
}

bool WindowExists(WindowQuery query) {
  (void)EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: footprint_launch EXE CLASS TITLE SECONDS\n");
    return 2;
  }
  const std::wstring exe = argv[1];
  const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double launched = NowMs();
  (void)SetEnvironmentVariableW(L"TIMER_STEP_ORIGIN", std::to_wstring(launched).c_str());
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process)) {
    std::fprintf(stderr, "footprint_launch: cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  const UniqueHandle<KernelTraits> processHandle(process.hProcess), thread(process.hThread);

  const WindowQuery query{.processId = process.dwProcessId, .className = argv[2], .title = argv[3]};
  while (!WindowExists(query)) {
    if (WaitForSingleObject(processHandle.get(), 1) != WAIT_TIMEOUT || NowMs() - launched > 30000) {
      std::fprintf(stderr, "footprint_launch: no window of the program\n");
      (void)TerminateProcess(processHandle.get(), 1);
      return 1;
    }
  }
  std::printf("%.1f\n", NowMs() - launched);
  (void)std::fflush(stdout);

  Sleep(static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10) * 1000));
  (void)TerminateProcess(processHandle.get(), 0);
  (void)WaitForSingleObject(processHandle.get(), INFINITE);
  return 0;
}
