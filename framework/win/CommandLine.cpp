// The arguments a program was started with.
#include "CommandLine.h"

#include <windows.h>
// The shell header needs the types above.
#include <shellapi.h>

#include "framework/base/Utf16.h"

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words && i < count; ++i) arguments.push_back(WideToUtf8(words[i]));
  LocalFree(words);
  return arguments;
}
