// The bare names of a zip archive's entries (whether one may become a file: SafeFileName.h).
#pragma once

#include <string>

// The part of an archive path after its last '/' or '\'; a folder's trailing separator is ignored, so
// "skins/blue/" gives "blue".
std::string ZipBareName(const std::string& path);
