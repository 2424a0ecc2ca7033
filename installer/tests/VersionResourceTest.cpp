// Both shipped programs state the product's one version in their version resources, as the file's
// properties and package managers read them: the same number the installed programs entry and the
// settings window show.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/base/Utf16.h"
#include "product/Product.h"

namespace {

struct TStatedVersion {
  std::string fixed;    // the numbers of the fixed part, "major.minor.patch.build"
  std::string product;  // the text ProductVersion
  std::string file;     // the text FileVersion
};

std::string Text(const std::vector<char>& data, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
  if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0) return "";
  return WideToUtf8(static_cast<const wchar_t*>(value));
}

TStatedVersion StatedVersion(const std::string& program) {
  const std::wstring path = Utf8ToWide(program);
  DWORD ignored = 0;
  std::vector<char> data(GetFileVersionInfoSizeW(path.c_str(), &ignored));
  if (data.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
    return {};
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) return {};
  const std::string numbers = std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwProductVersionLS)) + "." +
                              std::to_string(LOWORD(fixed->dwProductVersionLS));
  return {numbers, Text(data, L"ProductVersion"), Text(data, L"FileVersion")};
}

TEST(VersionResourceTest, BothShippedProgramsStateTheProductsVersion) {
  for (const char* variable : {"VERSADIL_EXE", "TIMER_EXE"}) {
    const char* program = std::getenv(variable);
    ASSERT_NE(program, nullptr) << variable << " names the shipped program";
    const TStatedVersion stated = StatedVersion(program);
    EXPECT_EQ(stated.fixed, std::string(kProductVersion) + ".0") << program;
    EXPECT_EQ(stated.product, kProductVersion) << program;
    EXPECT_EQ(stated.file, kProductVersion) << program;
  }
}

}  // namespace
