// startprobe: a program for the end actions' tests to start. It appends one line to the file its first
// argument names, "<current folder>|<the other arguments joined by blanks>" in UTF-8, and ends. Of the
// window subsystem, as most programs a timer starts are, but without a window.
//   startprobe FILE [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  std::wstring line = folder + L"|";
  for (int i = 2; i < argc; ++i) line += (i > 2 ? L" " : L"") + std::wstring(argv[i]);
  const std::string text = WideToUtf8(line) + "\n";
  FILE* file = OpenFileUtf8(WideToUtf8(argv[1]), "ab");
  if (!file) return 1;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
