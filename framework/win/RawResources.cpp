// RCDATA resources of the running program read in place, apart from the archives' unpacking
// (Resources.cpp): a program that reads only these links no zip reader.
#include "Resources.h"
#include "framework/base/Utf16.h"

namespace {

std::span<const uint8_t> RawResource(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, name, RT_RCDATA);
  if (!resource) return {};
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
  return {data, SizeofResource(module, resource)};
}

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::string>*>(names)->push_back(WideToUtf8(name));
  return TRUE;
}

}  // namespace

std::span<const uint8_t> ProgramResource(int id) { return RawResource(MAKEINTRESOURCEW(id)); }

std::span<const uint8_t> ProgramResource(const std::string& name) {
  return RawResource(Utf8ToWide(name).c_str());
}

std::vector<std::string> ProgramResourceNames() {
  std::vector<std::string> names;
  (void)EnumResourceNamesW(GetModuleHandleW(nullptr), RT_RCDATA, AddName, reinterpret_cast<LONG_PTR>(&names));
  return names;
}
