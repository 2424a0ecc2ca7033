// The installer's calls through the system.
#include "InstallerCalls.h"

#include <windows.h>
// ntsecapi.h and sddl.h need windows.h first.
#include <ntsecapi.h>
#include <sddl.h>

#include <array>

#include "MyModule.h"
#include "SystemCalls.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf16.h"

namespace {

bool CreateFolderWithAccess(const std::string& path, const std::string& accessList) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(Utf8ToWide(accessList).c_str(), SDDL_REVISION_1,
                                                            &descriptor, nullptr))
    return false;
  // The conversion allocates the descriptor, and this owner frees it on return. The attributes
  // below only point to it, so it has to outlive the CreateDirectoryW call.
  const UniqueLocalMemory owned(descriptor);
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  // An existing name makes this fail, so true means that this very call made the folder, with the
  // access list in force from its first moment.
  return CreateDirectoryW(Utf8ToWide(path).c_str(), &attributes) != FALSE;
}

bool SameContent(const std::string& first, const std::string& second) {
  try {
    return ReadFileBytes(first) == ReadFileBytes(second);
  } catch (const Exception&) {
    return false;
  }
}

std::string RandomName() {
  std::array<unsigned char, 8> bytes{};
  // The empty name reports failure; StageProgram gives up on it instead of drawing again.
  if (!RtlGenRandom(bytes.data(), static_cast<ULONG>(bytes.size()))) return "";
  std::string name;
  for (const unsigned char byte : bytes) {
    // High half first, so eight bytes give sixteen digits: 0xA7 becomes "a7".
    name += "0123456789abcdef"[byte >> 4];
    name += "0123456789abcdef"[byte & 15];
  }
  return name;
}

void SetRunOnce(const std::string& name, const std::string& command) {
  SetRunOnceValue(OpenInstallRegistry(), name, command);
}

}  // namespace

// Filled by position, so the order must follow the struct's fields. The first three share one
// signature, and swapping them would still compile.
const TInstallerCalls kSystemInstallerCalls = {CopyFileNoOverwrite, CreateFolderWithAccess, SameContent,
                                               RandomName,          StartProcess,           SetRunOnce};
