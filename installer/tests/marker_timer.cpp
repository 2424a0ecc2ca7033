// Test stand-in for the timer: records where it was started from in C:\timer-started.txt and ends.
// Started with "hold", it is instead a timer that never ends: a main window of the timer's class that
// refuses every request, for as long as the test lets it run.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "contract/Contract.h"

namespace {

int Hold() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kMainWindowClass;
  if (!RegisterClassA(&windowClass)) return 1;
  if (!CreateWindowA(kMainWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance,
                     nullptr))
    return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (std::strcmp(commandLine, "hold") == 0) return Hold();
  char executable[MAX_PATH] = {};
  char folder[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, executable, MAX_PATH);
  GetCurrentDirectoryA(MAX_PATH, folder);
  FILE* marker = fopen("C:\\timer-started.txt", "w");
  if (!marker) return 1;
  fprintf(marker, "%s\n%s\n", executable, folder);
  fclose(marker);
  return 0;
}
