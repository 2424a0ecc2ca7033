// Which entry names of a zip archive may become file names on Windows.
#pragma once

#include <string>

// The part of an archive path after its last '/' or '\'; a folder's trailing separator is ignored, so
// "skins/blue/" gives "blue".
std::string ZipBareName(const std::string& path);

// True for a bare name that must never be used as a file name: empty, "." or "..", containing ':' or a
// control character, ending in a dot or blank (Windows would silently strip those), or a device name
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$) with or without an extension.
bool IsUnsafeZipName(const std::string& bareName);
