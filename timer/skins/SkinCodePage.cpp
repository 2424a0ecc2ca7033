// Reading a description's code page declaration, and the choice of the code page it is read in.
#include "SkinCodePage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "VsIni.h"
#include "framework/base/Convert.h"

namespace {

// Numbers that name no code page of byte text: the system's stand-ins for its own code pages (ANSI,
// OEM, Macintosh, the thread's), the symbol font's, and UTF-16 and UTF-32, whose characters are not
// bytes an INI line can be read in.
constexpr unsigned kRefusedCodePages[] = {0, 1, 2, 3, 42, 1200, 1201, 12000, 12001};

bool NamesByteCodePage(int32_t number) {
  return number > 0 && number <= 65535 &&
         std::find(std::begin(kRefusedCodePages), std::end(kRefusedCodePages),
                   static_cast<unsigned>(number)) == std::end(kRefusedCodePages);
}

}  // namespace

std::string WithoutByteOrderMark(const std::string& bytes) {
  return bytes.starts_with(kUtf8ByteOrderMark) ? bytes.substr(3) : bytes;
}

TDeclaredCodePage DeclaredCodePage(const std::string& bytes) {
  TDeclaredCodePage declared;
  declared.ByteOrderMark = bytes.starts_with(kUtf8ByteOrderMark);
  const TVsIni ini(TIniText{WithoutByteOrderMark(bytes)});
  declared.Key = ini.ReadString(kCodePageSection, kCodePageKey, "");
  declared.KeyLine = ini.LineOf(kCodePageSection, kCodePageKey);
  int32_t number = 0;
  if (FoldAsciiCase(declared.Key) == "utf-8")
    declared.KeyCodePage = kUtf8CodePage;
  else if (TryStrToInt(declared.Key, number) && NamesByteCodePage(number))
    declared.KeyCodePage = static_cast<unsigned>(number);
  else
    declared.KeyRefused = !declared.Key.empty();
  return declared;
}

unsigned CodePageToRead(const TDeclaredCodePage& declared, const TSystemCodePages& system) {
  const unsigned codePage = declared.CodePage();
  return codePage != kSystemAnsiCodePage && system.Has(codePage) ? codePage : kSystemAnsiCodePage;
}
