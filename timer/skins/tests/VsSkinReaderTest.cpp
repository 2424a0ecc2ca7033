// Reading a description in its code page: its texts and, with Mode 0, the picture files its store's
// names lead to, through the system's conversion as ReadSkinDescription hands it the code page.
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Stream.h"
#include "framework/testsupport/TestSupport.h"
#include "timer/skins/VsSkinReader.h"

namespace {

void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// A system whose ANSI code page is the Western one and which also has Cyrillic and UTF-8. The parts of
// the code pages the tests use: windows-1251 has А to я at 0xC0 to 0xFF; windows-1252 has Latin-1's
// letters there.
bool HasCyrillicAndUtf8(unsigned codePage) { return codePage == 1251 || codePage == kUtf8CodePage; }

std::string Converted(unsigned codePage, const std::string& text) {
  if (codePage == kUtf8CodePage) return text;
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte >= 0xC0 && codePage == 1251 ? byte - 0xC0 + 0x410 : byte);
  }
  return out;
}

const TSystemCodePages kWesternSystem{.Has = HasCyrillicAndUtf8, .ToUtf8 = Converted};

void WriteText(const std::string& path, const std::string& bytes) {
  WriteFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(VsSkinReader, TextsAndPictureNamesAreReadInTheDescriptionsCodePage) {
  const std::string cyrillic = "\xCA\xED\xEE\xEF\xEA\xE0";  // "Кнопка" in windows-1251
  const struct {
    const char* row;
    std::string declaration;  // the description's start
    std::string text;         // its hint and its picture's name, in the code page declared
    std::string read;         // the hint as the timer reads it; a picture of that name is on disk
  } cases[] = {
      {"windows-1251 declared", "[Defaults]\r\nCodePage=1251\r\n", cyrillic, "Кнопка"},
      {"UTF-8 declared", "[Defaults]\r\nCodePage=UTF-8\r\n", "Кнопка", "Кнопка"},
      {"UTF-8 by its byte-order mark", "\xEF\xBB\xBF[Defaults]\r\n", "Кнопка", "Кнопка"},
      {"none declared: the system's ANSI code page", "[Defaults]\r\n", cyrillic, "Êíîïêà"},
      {"a code page the system lacks: the system's ANSI code page", "[Defaults]\r\nCodePage=1253\r\n",
       cyrillic, "Êíîïêà"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string folder = ScratchDir("skinreader-codepage");
    WriteText(folder + "/Skin.ini", c.declaration + "Mode=0\r\n[Up]\r\nHint=" + c.text + "\r\n");
    TBitmap::FromColors(2, 1, {clRed, clWhite}).SaveToFile(folder + "/" + c.read + ".bmp");
    TVsGraphics store;
    store.Add(TVsGraphic(c.text + ".bmp", TBitmap::FromColors(1, 1, {clBlack})));
    std::string hint;
    ReadSkinDescription(
        folder + "/Skin.ini",
        {.Signature = "",
         .ReadSections = [&hint](const TVsIni& ini) { hint = ini.ReadString("Up", "Hint", ""); },
         .Store = &store},
        kWesternSystem);
    EXPECT_EQ(hint, c.read);
    EXPECT_EQ(store.Items(0).Bitmap.Width(), 2);
  }
}

// A description that is UTF-8 by its mark starts with its first section: the mark is not part of it.
TEST(VsSkinReader, TheByteOrderMarkIsNotPartOfTheFirstLine) {
  const std::string folder = ScratchDir("skinreader-mark");
  WriteText(folder + "/Skin.ini", "\xEF\xBB\xBF[Defaults]\r\nSignature=Lumeva\r\n");
  EXPECT_THROW(ReadSkinDescription(folder + "/Skin.ini", {}, kWesternSystem), Exception);
  EXPECT_EQ(DescriptionText("\xEF\xBB\xBF[Skin]\r\n", kWesternSystem), "[Skin]\r\n");
}

}  // namespace
