// vsftool: pack, list and unpack round trips, and refusal of bad input without side effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "framework/base/Bitmap.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"
#include "framework/testsupport/TestSupport.h"
#include "tools/vsftool/VsfTool.h"

namespace {

struct Result {
  int code;
  std::string out, err;
};

Result RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunVsfTool(args, out, err);
  return {code, out.str(), err.str()};
}

TBitmap Picture(int w, int h, int seed) {
  std::vector<TColor> pixels;
  for (int i = 0; i < w * h; ++i) pixels.push_back(RGBColor(i * 3 + seed, seed, 255 - i));
  return TBitmap::FromColors(w, h, pixels);
}

TEST(VsfTool, PackListUnpackRoundTrip) {
  const std::string dir = ScratchDir("vsftool-roundtrip");
  const std::string sources = dir + "/in", unpacked = dir + "/out/skin";
  std::filesystem::create_directories(sources);
  const std::vector<std::pair<std::string, TBitmap>> pictures = {
      {"Skin.bmp", Picture(5, 4, 1)}, {"Up.bmp", Picture(10, 2, 2)}, {"a b.BMP", Picture(1, 1, 3)}};
  std::vector<std::string> packArgs = {"pack", dir + "/skin.vsf"};
  for (const auto& [name, bitmap] : pictures) {
    bitmap.SaveToFile(sources + "/" + name);
    packArgs.push_back(sources + "/" + name);
  }
  const Result pack = RunTool(packArgs);
  ASSERT_EQ(pack.code, 0) << pack.err;

  const Result list = RunTool({"list", dir + "/skin.vsf"});
  ASSERT_EQ(list.code, 0) << list.err;
  EXPECT_EQ(list.out, "0  Skin.bmp  5 x 4  24 bpp  " + std::to_string(pictures[0].second.Image().size()) +
                          " bytes\n"
                          "1  Up.bmp  10 x 2  24 bpp  " +
                          std::to_string(pictures[1].second.Image().size()) +
                          " bytes\n"
                          "2  a b.BMP  1 x 1  24 bpp  " +
                          std::to_string(pictures[2].second.Image().size()) + " bytes\n");

  const Result unpack = RunTool({"unpack", dir + "/skin.vsf", unpacked});
  ASSERT_EQ(unpack.code, 0) << unpack.err;
  for (const auto& [name, bitmap] : pictures)
    EXPECT_EQ(ReadFileBytes(unpacked + "/" + name), bitmap.Image()) << name;

  // Packing the unpacked files again gives the same graphics file.
  packArgs[1] = dir + "/again.vsf";
  for (size_t i = 0; i < pictures.size(); ++i) packArgs[i + 2] = unpacked + "/" + pictures[i].first;
  ASSERT_EQ(RunTool(packArgs).code, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/again.vsf"), ReadFileBytes(dir + "/skin.vsf"));
}

TEST(VsfTool, ListsTheDefaultStore) {
  const Result list = RunTool({"list", DefaultStorePath()});
  ASSERT_EQ(list.code, 0) << list.err;
  EXPECT_EQ(list.out,
            "0  Down.bmp  95 x 23  1 bpp  338 bytes\n"
            "1  Help.bmp  180 x 29  1 bpp  758 bytes\n"
            "2  Menu.bmp  40 x 7  1 bpp  118 bytes\n"
            "3  Minimize.bmp  35 x 7  1 bpp  118 bytes\n"
            "4  Skin.bmp  191 x 124  1 bpp  3038 bytes\n"
            "5  Switch.bmp  186 x 20  1 bpp  542 bytes\n"
            "6  Up.bmp  95 x 23  1 bpp  338 bytes\n"
            "7  M1.bmp  1 x 1  1 bpp  66 bytes\n"
            "8  M2.bmp  1 x 1  1 bpp  66 bytes\n");
}

// ImageMagick writes 8-bit RLE pictures of odd width whose runs go past the end of each row; Windows
// clips such runs, and so does the tool (the file: convert -size 95x23 gradient:red-blue -colors 200
// -compress RLE BMP3:).
TEST(VsfTool, PacksImageMagicksOddWidthRle8) {
  const std::string dir = ScratchDir("vsftool-imagemagick");
  const std::string picture = SourceDir() + "/tools/vsftool/tests/imagemagick-95x23-rle8.bmp";
  const Result pack = RunTool({"pack", dir + "/skin.vsf", picture});
  ASSERT_EQ(pack.code, 0) << pack.err;
  const Result list = RunTool({"list", dir + "/skin.vsf"});
  EXPECT_EQ(list.out.rfind("0  imagemagick-95x23-rle8.bmp  95 x 23  ", 0), 0u) << list.out;
  TBitmap bitmap;
  bitmap.LoadFromFile(picture);
  EXPECT_EQ(bitmap.Pixel(0, 0), RGBColor(255, 0, 0));
  EXPECT_EQ(bitmap.Pixel(94, 0), RGBColor(255, 0, 0));
  EXPECT_EQ(bitmap.Pixel(47, 11), RGBColor(127, 0, 128));
  EXPECT_EQ(bitmap.Pixel(94, 22), RGBColor(0, 0, 255));
}

// A store stream with the given entry names, each with a 1 x 1 picture (or none for names starting with '-').
std::vector<uint8_t> StoreWithNames(const std::vector<std::string>& names) {
  TMemoryStream s;
  s.WriteUInt32(0x04B2FDB6);
  s.WriteInt32(static_cast<int32_t>(names.size()));
  const auto image = Picture(1, 1, 0).Image();
  for (const auto& name : names) {
    s.WriteInt32(static_cast<int32_t>(name.size()));
    s.WriteBuffer(name.data(), name.size());
    s.WriteByte(0);
    s.WriteBuffer(image.data(), image.size());
  }
  return s.Bytes();
}

TEST(VsfTool, UnpackRefusesNamesThatLeaveTheFolder) {
  const struct {
    const char* row;
    std::vector<std::string> names;
  } cases[] = {
      {"parent folder", {"Skin.bmp", "../evil.bmp"}},
      {"subfolder", {"a/b.bmp"}},
      {"backslash", {"..\\evil.bmp"}},
      {"absolute", {"/tmp/evil.bmp"}},
      {"drive", {"C:evil.bmp"}},
      {"stream of a file", {"Skin.bmp:x"}},
      {"dot dot", {".."}},
      {"empty", {""}},
      {"device", {"CON.bmp"}},
      {"device, lower case", {"lpt1"}},
      {"trailing dot", {"Skin.bmp."}},
      {"control character", {"a\nb.bmp"}},
      {"duplicate ignoring case", {"Skin.bmp", "SKIN.bmp"}},
  };
  for (const auto& c : cases) {
    const std::string dir = ScratchDir("vsftool-hostile");
    const std::string file = dir + "/hostile.vsf", out = dir + "/sub/out";
    WriteFileBytes(file, StoreWithNames(c.names));
    const Result r = RunTool({"unpack", file, out});
    EXPECT_NE(r.code, 0) << c.row;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.row << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/sub")) << c.row << ": nothing may be written";
    EXPECT_EQ(FilesIn(dir).size(), 1u) << c.row << ": nothing may be written";
  }
}

TEST(VsfTool, PlainFileNames) {
  for (const char* name : {"Skin.bmp", "a b.bmp", "CONSOLE.bmp", "com10.bmp", "x", ".hidden", "Up.BMP"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"nul", "Aux.txt", "com1.bmp", "CON .bmp", "a*b", "a?b", "a|b", "a\"b", "<a>",
                           "\xC0.bmp", "a ", ".", "CONOUT$.bmp", "conin$"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  EXPECT_FALSE(IsPlainFileName(std::string(256, 'a')));
}

TEST(VsfTool, BadInputIsOneLineAndAFailureCode) {
  const std::string dir = ScratchDir("vsftool-bad");
  WriteFileBytes(dir + "/bad-magic.vsf", {1, 2, 3, 4, 0, 0, 0, 0});
  WriteFileBytes(dir + "/cut.vsf", {0xB6, 0xFD, 0xB2, 0x04, 5, 0, 0, 0});
  WriteFileBytes(dir + "/not.bmp", {'B', 'M', 0, 0});
  Picture(2, 2, 1).SaveToFile(dir + "/good.bmp");
  const struct {
    const char* row;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"no command", {}, "usage: "},
      {"unknown command", {"show", dir + "/good.vsf"}, "usage: "},
      {"list without file", {"list"}, "usage: "},
      {"pack without pictures", {"pack", dir + "/out.vsf"}, "usage: "},
      {"missing file", {"list", dir + "/none.vsf"}, "vsftool: Cannot open file " + dir + "/none.vsf"},
      {"bad magic", {"list", dir + "/bad-magic.vsf"}, "vsftool: Invalid file format."},
      {"cut short", {"unpack", dir + "/cut.vsf", dir + "/out"}, "vsftool: Stream read error"},
      {"missing picture",
       {"pack", dir + "/out.vsf", dir + "/good.bmp", dir + "/none.bmp"},
       "vsftool: Cannot open file "},
      {"not a picture", {"pack", dir + "/out.vsf", dir + "/not.bmp"}, "vsftool: Bitmap image is not valid"},
      {"picture name that cannot be unpacked",
       {"pack", dir + "/out.vsf", dir + "/good.bmp", dir + "/nul"},
       "vsftool: 'nul'"},
  };
  for (const auto& c : cases) {
    const Result r = RunTool(c.args);
    EXPECT_NE(r.code, 0) << c.row;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.row << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.row << ": " << r.err;
    EXPECT_FALSE(FileExists(dir + "/out.vsf")) << c.row;
    EXPECT_FALSE(std::filesystem::exists(dir + "/out")) << c.row;
  }
}

TEST(VsfTool, UnpackSkipsEmptyPictures) {
  const std::string dir = ScratchDir("vsftool-empty");
  TMemoryStream s;
  s.WriteUInt32(0x04B2FDB6);
  s.WriteInt32(1);
  s.WriteInt32(6);
  s.WriteBuffer("M1.bmp", 6);
  s.WriteByte(1);
  WriteFileBytes(dir + "/empty.vsf", s.Bytes());
  const Result r = RunTool({"unpack", dir + "/empty.vsf", dir + "/out"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "M1.bmp: empty picture, no file written\n");
  EXPECT_TRUE(FilesIn(dir + "/out").empty());
}

}  // namespace
