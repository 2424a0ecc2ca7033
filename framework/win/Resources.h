// Data the program carries in its own resources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The bytes of an RCDATA resource of the running program; empty when there is none of that id.
std::span<const uint8_t> ProgramResource(int id);

// A file of the zip archive that is the RCDATA resource of that id, unpacked; empty when there is no
// such resource or file.
std::vector<uint8_t> ProgramResourceFile(int archiveId, const std::string& name);
