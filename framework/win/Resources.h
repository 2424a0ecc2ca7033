// Data the program carries in its own resources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The bytes of an RCDATA resource of the running program; empty when there is none of that id.
std::span<const uint8_t> ProgramResource(int id);
// The same by name ("EN", in any letter case).
std::span<const uint8_t> ProgramResource(const std::string& name);
// The names of the running program's RCDATA resources that have one, as the resource compiler keeps
// them (upper case); those with an id are not listed.
std::vector<std::string> ProgramResourceNames();

// A file of the zip archive that is the RCDATA resource of that id, unpacked; empty when there is no
// such resource or file.
std::vector<uint8_t> ProgramResourceFile(int archiveId, const std::string& name);
