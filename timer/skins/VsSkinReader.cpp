// The steps of reading a skin description, shared by the skin surface and vsftool's check.
#include "VsSkinReader.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"

namespace {

// Both separators: Windows takes either, and vsftool runs on Linux too.
size_t NameStart(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  // The separator stays with the folder part: "a/b.ini" gives 2, so the prefix is "a/", ready for
  // a name to be appended.
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string DescribedGraphicsFile(const std::string& fileName) {
  const size_t dot = fileName.find_last_of('.');
  // A dot in a folder name is no extension: in "a.b/Skin" the dot is at 1 and the name starts at
  // 4, so the result is "a.b/Skin.vsf".
  const bool hasExtension = dot != std::string::npos && dot >= NameStart(fileName);
  return (hasExtension ? fileName.substr(0, dot) : fileName) + ".vsf";
}

std::string DescriptionText(const std::string& bytes, const TSystemCodePages& system) {
  return system.ToUtf8(CodePageToRead(DeclaredCodePage(bytes), system), WithoutByteOrderMark(bytes));
}

TVsIni ReadSkinDescription(const std::string& fileName, const TVsDescriptionTarget& target,
                           const TSystemCodePages& system) {
  if (!FileExists(fileName)) throw Exception("No skin description file found.");
  const std::vector<uint8_t> file = ReadFileBytes(fileName);
  const std::string bytes(file.begin(), file.end());
  // The code page is determined from the raw bytes, before any conversion, and kept so that the
  // picture names are later converted with the same one.
  const unsigned codePage = CodePageToRead(DeclaredCodePage(bytes), system);
  const auto toUtf8 = [&system, codePage](const std::string& text) { return system.ToUtf8(codePage, text); };
  TVsIni ini(TIniText{toUtf8(WithoutByteOrderMark(bytes))});
  // An absent signature reads as empty text and is compared like any other value.
  if (ini.ReadString("Defaults", "Signature", "") != target.Signature)
    throw Exception("Invalid or unknown file signature.");
  if (target.ReadSections) target.ReadSections(ini);
  if (target.Store) {
    // An absent Mode counts as 1 and so selects the graphics file.
    if (ini.ReadInteger("Defaults", "Mode", 1) == 0)
      target.Store->LoadFromFolder(fileName.substr(0, NameStart(fileName)), toUtf8);
    else
      target.Store->LoadFromFile(DescribedGraphicsFile(fileName));
  }
  return ini;
}
