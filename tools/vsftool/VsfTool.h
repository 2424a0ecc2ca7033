// The skin authors' tool for graphics files: list the entries, pack BMP files, unpack to a folder.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Runs one command line (without the program name); returns the process exit code.
// Any failure is one line on err and a non-zero result.
int RunVsfTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// True for a name that can only mean a file directly inside a folder, on Windows as on Linux:
// printable ASCII, no separators, drive colons or wildcards, not "." or "..", no trailing dot
// or space, and not a reserved device name.
bool IsPlainFileName(std::string_view name);

// A name as it can be shown on one line: bytes outside printable ASCII as \xHH.
std::string PrintableName(std::string_view name);
