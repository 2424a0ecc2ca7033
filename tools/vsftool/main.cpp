// vsftool's entry: hands the command line, as UTF-8, to the tool.
#include <iostream>

#include "VsfTool.h"

#ifdef _WIN32
#include "framework/base/Utf16.h"

// The wide entry point, so file names outside the ANSI code page survive.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(WideToUtf8(argv[i]));
  return RunVsfTool(args, std::cout, std::cerr);
}
#else
int main(int argc, char** argv) { return RunVsfTool({argv + 1, argv + argc}, std::cout, std::cerr); }
#endif
