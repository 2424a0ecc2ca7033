// The shipped installer carries its manifest as a resource, so that Windows reads it wherever the program
// goes: it must ask for administrator rights (an installer run with virtualisation reports success while
// its files land in the user's VirtualStore) and match the build's architecture.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "framework/base/Utf16.h"
#include "framework/win/Handles.h"

namespace {

// The text of the program's manifest resource (RT_MANIFEST, id 1), or "" when it has none.
std::string EmbeddedManifest(const std::string& program) {
  const UniqueModule module(LoadLibraryExW(Utf8ToWide(program).c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!module) return "";
  HRSRC resource = FindResourceW(module.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  if (!resource) return "";
  HGLOBAL loaded = LoadResource(module.get(), resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return "";
  return std::string(static_cast<const char*>(data), SizeofResource(module.get(), resource));
}

}  // namespace

TEST(ManifestTest, ShippedInstallerAsksForAdministratorRightsOnEveryArchitecture) {
  const char* program = std::getenv("VERSADIL_EXE");
  ASSERT_NE(program, nullptr) << "VERSADIL_EXE names the shipped installer";
  const std::string manifest = EmbeddedManifest(program);
  ASSERT_FALSE(manifest.empty()) << program << " carries no manifest resource";

  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"requireAdministrator\""), std::string::npos)
      << manifest;
  // "*" matches the 32-bit and the 64-bit build alike; a fixed architecture would have to be this build's.
  EXPECT_NE(manifest.find("processorArchitecture=\"*\""), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find("processorArchitecture=\"x86\""), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find("processorArchitecture=\"amd64\""), std::string::npos) << manifest;
}
