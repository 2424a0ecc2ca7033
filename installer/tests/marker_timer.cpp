// Test stand-in for the timer: records where it was started from in C:\timer-started.txt and ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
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
