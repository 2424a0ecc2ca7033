// RCDATA resources of the running program, read in place.
#include "Resources.h"

std::span<const uint8_t> ProgramResource(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) return {};
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
  return {data, SizeofResource(module, resource)};
}
