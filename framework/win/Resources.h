// Data the program carries in its own resources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

// The bytes of an RCDATA resource of the running program; empty when there is none of that id.
std::span<const uint8_t> ProgramResource(int id);
