// vsftool's entry: hands the command line, as UTF-8, to the tool.
#include <iostream>

#include "VsfTool.h"

#ifdef _WIN32
#include <windows.h>

#include "framework/base/Utf16.h"

// The wide entry point, so file names outside the ANSI code page survive. The report is UTF-8 (the
// loader's Russian warnings): the console shows it so while the tool runs, and gets its own page back.
int wmain(int argc, wchar_t** argv) {
  struct Utf8Console {
    UINT previous = GetConsoleOutputCP();
    Utf8Console() { (void)SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() { (void)SetConsoleOutputCP(previous); }
  } console;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(WideToUtf8(argv[i]));
  const int code = RunVsfTool(args, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
#else
int main(int argc, char** argv) { return RunVsfTool({argv + 1, argv + argc}, std::cout, std::cerr); }
#endif
