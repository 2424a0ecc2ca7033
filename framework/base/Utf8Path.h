// Files by UTF-8 path on every platform.
#pragma once

#include <cstdio>
#include <string>

// fopen for a UTF-8 path; on Windows through the wide CRT call so any name works, and a file opened for
// reading may be read by others meanwhile, not written.
FILE* OpenFileUtf8(const std::string& path, const char* mode);

// True only for an existing file, not for a folder.
bool FileExists(const std::string& path);
