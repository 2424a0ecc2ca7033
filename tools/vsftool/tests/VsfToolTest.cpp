// vsftool: pack, list and unpack round trips, refusal of bad input without side effects, and the skin
// check on the shipped skins and on archives built to fail in each of the timer's ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "framework/base/Bitmap.h"
#include "framework/base/Stream.h"
#include "framework/base/Utf8Path.h"
#include "framework/base/tests/ZipBuilder.h"
#include "framework/testsupport/TestSupport.h"
#include "timer/skins/VsGraphics.h"
#include "timer/skins/tests/HostileSkin.h"
#include "timer/skins/tests/SkinWarningTexts.h"
#include "tools/vsftool/VsfTool.h"

namespace {

// The tests drive the tool through RunVsfTool inside the test process, with string streams in
// place of the console, and compare exit code, report and files on disk. Inputs are built in
// memory by small helpers: Picture for bitmaps, StoreWithNames for graphics files with names that
// packing would refuse, and LooseSkin and GraphicsFile for the contents of skin archives. The
// check tests write an archive to a scratch folder, run "check" on it and look for fragments of
// the report, mostly under the two settings kOn and kOff.
struct Result {
  int code;
  std::string out, err;
};

// Each run gets fresh streams, so the text in a Result belongs to that one command.
Result RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunVsfTool(args, out, err);
  return {code, out.str(), err.str()};
}

// The seed makes pictures of the same size differ. The pictures made here have at most 20 pixels,
// which keeps the channels within 0 to 255: pixel 19 of Picture(10, 2, 4) has red 61, green 4 and
// blue 236.
TBitmap Picture(int w, int h, int seed) {
  std::vector<TColor> pixels;
  for (int i = 0; i < w * h; ++i) pixels.push_back(RGBColor(i * 3 + seed, seed, 255 - i));
  return TBitmap::FromColors(w, h, pixels);
}

TEST(VsfTool, PackListUnpackRoundTrip) {
  const std::string dir = ScratchDir("vsftool-roundtrip");
  // Neither "out" nor "out/skin" exists yet, so unpack has to create both levels.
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
  // The whole report is compared, which also fixes the order of entries as the order of the pack
  // arguments. Sizes come from the source pictures, so the store must hold images of the same
  // length.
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
  // The pictures start at index 2, after the command and the output file.
  for (size_t i = 0; i < pictures.size(); ++i) packArgs[i + 2] = unpacked + "/" + pictures[i].first;
  ASSERT_EQ(RunTool(packArgs).code, 0);
  // Equal bytes mean that names, their order and the images all survived unpacking, and that the
  // output path leaves no trace in the file.
  EXPECT_EQ(ReadFileBytes(dir + "/again.vsf"), ReadFileBytes(dir + "/skin.vsf"));
}

// The byte counts can be checked by hand: a 1 bpp row is padded to a multiple of 4 bytes and the
// headers with a two-colour palette take 62. Down.bmp is 95 wide, so 12 bytes a row, and 12 * 23 +
// 62 = 338.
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
  // rfind from position 0 is a starts-with test. The rest of the line, the depth and the byte
  // count, is left open.
  EXPECT_EQ(list.out.rfind("0  imagemagick-95x23-rle8.bmp  95 x 23  ", 0), 0u) << list.out;
  TBitmap bitmap;
  bitmap.LoadFromFile(picture);
  // The gradient runs from red in the top row to blue in the bottom one. Pixel 94 is the last of
  // its row, where a run that is too long would do its damage. Row 11 of 0 to 22 is halfway, so
  // red and blue both stand near 127.5.
  EXPECT_EQ(bitmap.Pixel(0, 0), RGBColor(255, 0, 0));
  EXPECT_EQ(bitmap.Pixel(94, 0), RGBColor(255, 0, 0));
  EXPECT_EQ(bitmap.Pixel(47, 11), RGBColor(127, 0, 128));
  EXPECT_EQ(bitmap.Pixel(94, 22), RGBColor(0, 0, 255));
}

// A store stream with the given entry names, each with a 1 x 1 picture (or none for names starting with '-').
std::vector<uint8_t> StoreWithNames(const std::vector<std::string>& names) {
  // The stream is written field by field, not through Pack, because Pack would refuse the very
  // names these tests need.
  TMemoryStream s;
  // The value is stored low byte first; cut.vsf below spells out the same four bytes as B6 FD B2
  // 04.
  s.WriteUInt32(0x04B2FDB6);
  s.WriteInt32(static_cast<int32_t>(names.size()));
  const auto image = Picture(1, 1, 0).Image();
  for (const auto& name : names) {
    // A name is stored as its length and then its bytes, with no terminator, so an empty name is
    // just a length of 0.
    s.WriteInt32(static_cast<int32_t>(name.size()));
    s.WriteBuffer(name.data(), name.size());
    // A 0 here is followed by the image. UnpackSkipsEmptyPictures writes 1 instead and then no
    // image.
    s.WriteByte(0);
    s.WriteBuffer(image.data(), image.size());
  }
  return s.Bytes();
}

// Each row must fail before anything is written. Where a row has two names, the good one comes
// first: a tool that checked names while writing would already have made Skin.bmp by the time it
// met the bad one.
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
    // The target lies two levels down, so that "../evil.bmp" would land in dir/sub. The one test
    // that dir/sub does not exist then covers both an escaped file and a target folder created too
    // early.
    const std::string file = dir + "/hostile.vsf", out = dir + "/sub/out";
    WriteFileBytes(file, StoreWithNames(c.names));
    const Result r = RunTool({"unpack", file, out});
    EXPECT_NE(r.code, 0) << c.row;
    // One line even for the name "a\nb.bmp", whose line break has to be shown as \x0A.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.row << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/sub")) << c.row << ": nothing may be written";
    // The one file allowed is hostile.vsf itself.
    EXPECT_EQ(FilesIn(dir).size(), 1u) << c.row << ": nothing may be written";
  }
}

// The accepted names include near misses of reserved ones: CONSOLE and com10 only begin like CON
// and com1. Among the refused, "CON .bmp" shows that a space before the extension does not stop a
// name from meaning the device.
TEST(VsfTool, PlainFileNames) {
  for (const char* name : {"Skin.bmp", "a b.bmp", "CONSOLE.bmp", "com10.bmp", "x", ".hidden", "Up.BMP"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"nul", "Aux.txt", "com1.bmp", "CON .bmp", "a*b", "a?b", "a|b", "a\"b", "<a>",
                           "\xC0.bmp", "a ", ".", "CONOUT$.bmp", "conin$"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  // One character over the limit of 255.
  EXPECT_FALSE(IsPlainFileName(std::string(256, 'a')));
}

// The rows go from a wrong command line, through files that cannot be read, to names that are
// refused. None of them may leave an output file or folder behind.
TEST(VsfTool, BadInputIsOneLineAndAFailureCode) {
  const std::string dir = ScratchDir("vsftool-bad");
  WriteFileBytes(dir + "/bad-magic.vsf", {1, 2, 3, 4, 0, 0, 0, 0});
  // The right first four bytes and a count of 5, then nothing: the header is accepted and reading
  // the first entry fails.
  WriteFileBytes(dir + "/cut.vsf", {0xB6, 0xFD, 0xB2, 0x04, 5, 0, 0, 0});
  WriteFileBytes(dir + "/not.bmp", {'B', 'M', 0, 0});
  // A valid picture, put first in two pack rows, so the failure comes when one picture has already
  // been loaded and still no out.vsf may appear.
  Picture(2, 2, 1).SaveToFile(dir + "/good.bmp");
  const struct {
    const char* row;
    std::vector<std::string> args;
    // Only the start of the message. dir/nul does not exist, so "vsftool: 'nul'" in the last row
    // also shows that the name is refused before the file is opened; otherwise the message would
    // be "Cannot open file".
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

// An empty picture is no failure: the exit code is 0, the report says that the entry was skipped,
// and no file is written for it.
TEST(VsfTool, UnpackSkipsEmptyPictures) {
  const std::string dir = ScratchDir("vsftool-empty");
  TMemoryStream s;
  s.WriteUInt32(0x04B2FDB6);
  s.WriteInt32(1);
  // The length of "M1.bmp", which has to agree with the byte count written next.
  s.WriteInt32(6);
  s.WriteBuffer("M1.bmp", 6);
  // Marks the picture as empty, so the entry ends here with no image after it.
  s.WriteByte(1);
  WriteFileBytes(dir + "/empty.vsf", s.Bytes());
  const Result r = RunTool({"unpack", dir + "/empty.vsf", dir + "/out"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "M1.bmp: empty picture, no file written\n");
  EXPECT_TRUE(FilesIn(dir + "/out").empty());
}

// ---- vsftool check ----

using zipbuilder::TestEntry;

// The same colour as MaskColor=255,0,255 in the descriptions below. Red and blue are equal, so
// their order in the value makes no difference.
constexpr TColor kMagenta = 0x00FF00FF;

// Archive entries carry their data as a string, so the image bytes are copied unchanged, zeros
// included.
std::string BmpText(const TBitmap& bitmap) {
  const std::vector<uint8_t> image = bitmap.Image();
  return std::string(image.begin(), image.end());
}

// 4 x 3 with its top corners in the mask colour: two region rectangles once magenta is cut out.
TBitmap SkinPicture() {
  // The first row, m o o m, keeps only its middle two pixels, and the two rows below are whole.
  // That leaves one rectangle of 2 x 1 and one of 4 x 2, the "2 region rectangles" expected in the
  // reports.
  const TColor o = RGBColor(10, 20, 30), m = kMagenta;
  return TBitmap::FromColors(4, 3, {m, o, o, m, o, o, o, o, o, o, o, o});
}

// Every picture the built-in store names, loose, Skin.bmp being the one above, but for those left out.
std::vector<TestEntry> Pictures(const std::vector<std::string>& leftOut = {}) {
  std::vector<TestEntry> entries;
  for (const char* name : {"Down.bmp", "Help.bmp", "Menu.bmp", "Minimize.bmp", "Skin.bmp", "Switch.bmp",
                           "Up.bmp", "M1.bmp", "M2.bmp"}) {
    if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
    // Skin.bmp alone is 4 x 3 and the rest are 2 x 2, so "window 4 x 3" in a report can only come
    // from Skin.bmp.
    entries.push_back({name, BmpText(std::string(name) == "Skin.bmp" ? SkinPicture() : Picture(2, 2, 1))});
  }
  return entries;
}

// Mode=0 selects the loose pictures and MaskColor matches kMagenta, so with the description read
// the window gets a region, and without it a plain rectangle.
const char kLooseDescription[] =
    "; pictures beside this file\r\n"
    "[Defaults]\r\n"
    "Mode=0\r\n"
    "[Skin]\r\n"
    "MaskColor=255,0,255\r\n"
    "[Up]\r\n"
    "ClipRect=0,0,10,2\r\n";

// With nothing left out this gives nine pictures and Skin.ini, the "10 files" of the report. A
// name in leftOut makes a skin with that picture missing.
std::vector<TestEntry> LooseSkin(const std::string& description = kLooseDescription,
                                 const std::vector<std::string>& leftOut = {}) {
  std::vector<TestEntry> entries = Pictures(leftOut);
  entries.push_back({"Skin.ini", description});
  return entries;
}

// Builds the store in memory through TVsGraphics itself, so the check tests do not depend on the
// pack command.
std::string GraphicsFile(const std::vector<std::pair<std::string, TBitmap>>& pictures) {
  TVsGraphics store;
  for (const auto& [name, bitmap] : pictures) store.Add(TVsGraphic(name, bitmap));
  TMemoryStream stream;
  store.SaveToStream(stream);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

// 4096 x 4096 is 16777216 pixels, sixteen times the whole budget. The first picture is therefore
// refused with nothing spent yet, which is why the amount left equals the total.
const std::string kHostileRefusal =
    "Down.bmp: 4096 x 4096 pixels, more than the 1048576 left of the 1048576 pixels a skin's pictures may "
    "have together\n";

// The report gives an outcome for each setting behind one of these two prefixes. Joining a prefix
// to the expected text ties that outcome to its setting.
const char kOn[] = "Skin.ini=1 (\"Читать Skin.ini\" ticked): ";
const char kOff[] = "Skin.ini=0 (\"Читать Skin.ini\" not ticked): ";

// Skins as shipped must load under both settings. They cover a shaped window, a plain one, and one
// archive that carries a graphics file its own description does not use.
TEST(VsfToolCheck, ShippedSkinsLoadEitherWay) {
  const struct {
    const char* archive;
    std::string window;  // with the description: its mask colour shapes the window
    std::string unused;
  } skins[] = {
      {"Winamp v2.xx.zip", "window 191 x 124, 7 region rectangles", "none"},
      // Classic keeps its pictures loose (Mode=0) and an empty MaskColor: a plain rectangle.
      {"Classic v2002.08.19.zip", "window 200 x 102, no region (a plain rectangle)", "Skin.vsf"},
      {"Mono.zip", "window 280 x 64, 11 region rectangles", "none"},
  };
  for (const auto& skin : skins) {
    SCOPED_TRACE(skin.archive);
    const Result r = RunTool({"check", ShippedSkinPath(skin.archive)});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.out.rfind(std::string(skin.archive) + ": 11 files\n", 0), 0u) << r.out;
    // The std::string is needed because kOn is a char array, and two arrays cannot be joined with
    // +.
    EXPECT_NE(r.out.find(kOn + std::string("loads\n  ") + skin.window + "\n"), std::string::npos) << r.out;
    // Without the description the window keeps the mask colour it starts with: none.
    const std::string size = skin.window.substr(0, skin.window.find(','));
    // size is the text before the comma, so "window 191 x 124, 7 region rectangles" gives "window
    // 191 x 124": the setting may change the shape but not the size.
    EXPECT_NE(r.out.find(kOff + std::string("loads\n  ") + size + ", no region (a plain rectangle)\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("files present but never used: " + skin.unused + "\n"), std::string::npos) << r.out;
    // Their Russian hints read right on every Windows.
    EXPECT_NE(r.out.find("Skin.ini: code page 1251, as [Defaults] CodePage=1251 (line "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  its text is all in code page 1251\n"), std::string::npos) << r.out;
    // The word must be absent from the whole report, so no picture is missed under either setting.
    EXPECT_EQ(r.out.find("missing"), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
}

// Each row is one archive with the exit code and the fragments its report must contain. The code
// follows the setting kOn alone: the graphics file row returns 0 though it fails under kOff, and
// the three-field rectangle returns 1 though it loads there.
TEST(VsfToolCheck, ArchivesAsTheTimerWouldTakeThem) {
  // Two of the nine names the built-in store has, and one it lacks. The report must therefore list
  // the other seven as missing and Logo.bmp as shown by nothing.
  const std::vector<std::pair<std::string, TBitmap>> vsfPictures = {
      {"Skin.bmp", SkinPicture()}, {"Up.bmp", Picture(10, 2, 4)}, {"Logo.bmp", Picture(3, 3, 5)}};
  std::vector<TestEntry> vsfSkin = {{"skin/Skin.ini", "[Skin]\nMaskColor=255,0,255\n"},
                                    {"skin/Skin.vsf", GraphicsFile(vsfPictures)}};
  std::vector<TestEntry> withExtras = LooseSkin();
  // This and the next entry have folders in their names. Stripped of them, Readme.txt is merely
  // unused, while old/Up.bmp becomes a second Up.bmp and brings up the question about replacing a
  // file.
  withExtras.push_back({"..\\Readme.txt", "flattened to its bare name, as the timer unpacks"});
  withExtras.push_back({"old/Up.bmp", BmpText(Picture(2, 2, 9))});
  const struct {
    const char* row;
    std::string archive;  // "" for no file at all
    int code;
    std::vector<std::string> says;
  } cases[] = {
      {"loose pictures and a mask colour",
       zipbuilder::ZipText(LooseSkin()),
       0,
       {"case.zip: 10 files\n", kOn + std::string("loads\n  window 4 x 3, 2 region rectangles\n"),
        kOff + std::string("loads\n  window 4 x 3, no region (a plain rectangle)\n"),
        "files present but never used: none\n"}},
      {"a picture missing",
       zipbuilder::ZipText(LooseSkin(kLooseDescription, {"Up.bmp"})),
       1,
       {kOn + std::string("message M1\n  \"") + M1("case.zip") +
            "\"\n  because: Cannot open file Up.bmp\n  pictures named but missing: Up.bmp\n",
        kOff + std::string("message M2\n  \"") + M2("case.zip") +
            "\"\n  because: Cannot open file Up.bmp\n  pictures named but missing: Up.bmp\n"}},
      {"a rectangle of three fields",
       zipbuilder::ZipText(LooseSkin("[Defaults]\nMode=0\n\n[Up]\nRect=1,2,3,4\nClipRect=0,0,95\n")),
       1,
       {kOn + std::string("message M1\n  \"") + M1("case.zip") +
            "\"\n  because: Skin.ini line 6, [Up] ClipRect=0,0,95: '' is not a valid integer value\n",
        kOff + std::string("loads\n")}},
      {"a colour with a word in it, in a label's section",
       zipbuilder::ZipText(LooseSkin("[Defaults]\r\nMode=0\r\n[HMS]\r\nFontColor=255,white,0\r\n")),
       1,
       {"because: Skin.ini line 4, [HMS] FontColor=255,white,0: 'white' is not a valid integer value\n"}},
      {"no description",
       zipbuilder::ZipText(Pictures()),
       1,
       {kOn + std::string("message M1\n"), "because: No skin description file found.\n",
        "pictures named but missing: Skin.ini\n", kOff + std::string("loads\n")}},
      {"a signature",
       zipbuilder::ZipText(LooseSkin("[Defaults]\nSignature=Lumeva\nMode=0\n")),
       1,
       {"because: Invalid or unknown file signature.\n"}},
      {"pictures never used, and two entries of one name",
       zipbuilder::ZipText(withExtras),
       0,
       {"two entries are named Up.bmp: the timer asks \"Replace existing file Up.bmp?\"\n",
        "files present but never used: Readme.txt\n"}},
      {"a graphics file: what it lacks, what nothing shows",
       zipbuilder::ZipText(vsfSkin),
       0,
       {kOn + std::string(
                  "loads\n  window 4 x 3, 2 region rectangles\n  pictures named but missing: Skin.vsf: "
                  "Switch.bmp, Skin.vsf: Down.bmp, Skin.vsf: Minimize.bmp, Skin.vsf: Help.bmp, Skin.vsf: "
                  "Menu.bmp, Skin.vsf: M2.bmp, Skin.vsf: M1.bmp\n"
                  "  pictures in the graphics file that nothing shows: Logo.bmp\n"),
        kOff + std::string("message M2\n"), "because: Cannot open file Down.bmp\n"}},
      {"entries the extraction refuses",
       zipbuilder::ZipText({{"Skin.ini", kLooseDescription},
                            {"nul.bmp", "x"},
                            {"C:evil.bmp", "x"},
                            {.name = "\xC0\xAE\xC0\xAE\xC1\x9C"
                                     "evil.bmp",
                             .data = "x",
                             .flags = 0x0800}}),
       1,
       {"entries refused: nul.bmp, C:evil.bmp, \\xC0\\xAE\\xC0\\xAE\\xC1\\x9Cevil.bmp\n",
        kOn + std::string(
                  "the timer's error box: Zip entry \"nul.bmp\" has a name that cannot be a file name\n"),
        kOff + std::string("the timer's error box: Zip entry \"nul.bmp\"")}},
      {"not an archive",
       "[Skin]\nMaskColor=255,0,255\n",
       1,
       {"case.zip\n" + std::string(kOn) + "the timer's error box: The file is not a zip archive\n",
        kOff + std::string("the timer's error box: The file is not a zip archive\n")}},
      {"no such archive", "", 1, {kOn + std::string("message M2\n"), kOff + std::string("message M2\n")}},
      {"pictures over the budget: nine of 4096 x 4096 in a few bytes each",
       HostileSkinArchive(),
       1,
       {kOn + std::string("message M1\n  \"") + M1("case.zip") + "\"\n  because: " + kHostileRefusal,
        kOff + std::string("message M2\n  \"") + M2("case.zip") + "\"\n  because: " + kHostileRefusal}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string path = JoinPath(ScratchDir("vsftool-check"), "case.zip");
    // For the row with no archive nothing is written, so the tool is given a path that does not
    // exist.
    if (!c.archive.empty()) WriteFileBytes(path, std::vector<uint8_t>(c.archive.begin(), c.archive.end()));
    const Result r = RunTool({"check", path});
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    for (const std::string& line : c.says)
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n---\n" << r.out;
    // An archive that fails to load is a finding, not an error of the tool: the reasons go to out
    // and err stays empty even when the code is 1.
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
}

// The description's code page: which one the timer reads it in, and whether its text fits it. Off
// Windows the tool cannot ask which code pages the system has.
TEST(VsfToolCheck, TheDescriptionsCodePage) {
  // The shared end of the lines for a description that names no usable code page, whether the key
  // is absent or holds a word.
  const std::string ansi = "the timer reads it in the system's ANSI code page\n";
#ifdef _WIN32
  // On Windows the tool can ask the system, so the text speaks of this system; the other branch
  // can only say what a Windows without the code page would do.
  const std::string unknownCodePage =
      "  this system has no code page 12345: the timer here reads it in the "
      "system's ANSI code page\n";
  // Stops after "not checked" and leaves the reason that follows open, unlike the text for other
  // systems, which includes it.
  const std::string uncheckedCodePage =
      "Skin.ini: code page 932, as [Defaults] CodePage=932 (line 2) declares\n"
      "  its text is not checked";
#else
  const std::string unknownCodePage =
      "  a Windows without code page 12345 reads it in the system's ANSI code page\n"
      "  its text is not checked";
  const std::string uncheckedCodePage =
      "  a Windows without code page 932 reads it in the system's ANSI code page\n"
      "  its text is not checked: vsftool knows UTF-8 and the code pages 1250 "
      "to 1258\n";
#endif
  const std::string hint = "\r\n[Up]\r\nHint=";
  const struct {
    const char* row;
    std::string description;  // "" for none
    // never holds texts that must not appear, mostly the opposite verdict: a description that fits
    // may not also produce a "but line".
    std::vector<std::string> says, never;
  } cases[] = {
      {"windows-1251 declared",
       "[Defaults]\r\nCodePage=1251" + hint + "\xC1\xEE\xEB\xFC\xF8\xE5\r\n",
       {"Skin.ini: code page 1251, as [Defaults] CodePage=1251 (line 2) declares\n"
        "  its text is all in code page 1251\n"},
       {"but line"}},
      {"windows-1251 declared, its one undefined byte",
       "[Defaults]\r\nCodePage=1251" + hint + "\xC1\x98\r\n",
       {"  but line 4 has byte 0x98, which is no character of code page 1251\n"},
       {"all in"}},
      {"windows-1252 declared, a byte it leaves undefined",
       "[Defaults]\r\nCodePage=1252" + hint +
           "Gr\xF6\xDF"
           "e\r\n[Down]\r\nHint=\x81\r\n",
       {"Skin.ini: code page 1252, as [Defaults] CodePage=1252 (line 2) declares\n"
        "  but line 6 has byte 0x81, which is no character of code page 1252\n"},
       {}},
      {"UTF-8 declared, windows-1251 text",
       "[Defaults]\r\nCodePage=UTF-8" + hint + "\xC1\xEE\r\n",
       {"Skin.ini: UTF-8, as [Defaults] CodePage=UTF-8 (line 2) declares\n"
        "  but line 4 is not UTF-8 (byte 0xC1): the timer shows a replacement character there\n"},
       {}},
      {"UTF-8 by its byte-order mark",
       "\xEF\xBB\xBF[Defaults]" + hint + "Больше\r\n",
       {"Skin.ini: UTF-8 (it starts with UTF-8's byte-order mark)\n  its text is all in UTF-8\n"},
       {"not followed"}},
      {"a byte-order mark and a key that says otherwise",
       "\xEF\xBB\xBF[Defaults]\r\nCodePage=1251" + hint + "Больше\r\n",
       {"Skin.ini: UTF-8 (it starts with UTF-8's byte-order mark)\n"
        "  [Defaults] CodePage=1251 (line 2) is not followed: the byte-order mark says UTF-8\n"
        "  its text is all in UTF-8\n"},
       {}},
      {"a word for a code page",
       "[Defaults]\r\nCodePage=Cyrillic\r\n",
       {"Skin.ini: [Defaults] CodePage=Cyrillic (line 2) names no code page: " + ansi},
       {"all in"}},
      {"a word in the author's letters, shown as bytes",
       "[Defaults]\r\nCodePage=\xEA\xE8\xF0\r\n",
       {"Skin.ini: [Defaults] CodePage=\\xEA\\xE8\\xF0 (line 2) names no code page: " + ansi},
       {}},
      {"none declared, Cyrillic in a hint",
       "[Defaults]\r\nMode=1" + hint + "\xC1\xEE\r\n",
       {"Skin.ini: no code page declared: " + ansi +
        "  line 4 has letters beyond ASCII: they read right only "
        "where the system's ANSI code page is the author's; declare yours with CodePage= in [Defaults]\n"},
       {}},
      {"none declared, ASCII alone",
       "[Up]\r\nHint=Up\r\n",
       {"Skin.ini: no code page declared: " + ansi},
       {"beyond ASCII"}},
      {"a code page outside the tool's tables", "[Defaults]\r\nCodePage=932\r\n", {uncheckedCodePage}, {}},
      {"a code page no Windows has",
       "[Defaults]\r\nCodePage=12345\r\n",
       {"Skin.ini: code page 12345, as [Defaults] CodePage=12345 (line 2) declares\n" + unknownCodePage},
       {}},
      {"no description", "", {}, {"Skin.ini: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<TestEntry> entries = Pictures();
    // An empty description leaves Skin.ini out altogether, and the report may then have no
    // "Skin.ini: " line about a code page.
    if (!c.description.empty()) entries.push_back({"Skin.ini", c.description});
    const std::string path = JoinPath(ScratchDir("vsftool-codepage"), "case.zip");
    const std::string archive = zipbuilder::ZipText(entries);
    WriteFileBytes(path, std::vector<uint8_t>(archive.begin(), archive.end()));
    // The exit code is not compared: these rows are about the lines on the code page, not about
    // whether the skin loads.
    const Result r = RunTool({"check", path});
    for (const std::string& line : c.says)
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n---\n" << r.out;
    for (const std::string& text : c.never)
      EXPECT_EQ(r.out.find(text), std::string::npos) << text << "\n---\n" << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
}

// The check reads the description as the timer does: behind a byte-order mark, its first line is a
// section like any other, so Mode=0 there takes the loose pictures, not a graphics file.
TEST(VsfToolCheck, ADescriptionAfterAByteOrderMarkIsReadWhole) {
  // If the mark hid the first line, Mode=0 would stand outside [Defaults] and be lost. The archive
  // has no graphics file, so the loose pictures are the only ones that can load.
  const std::string path = JoinPath(ScratchDir("vsftool-mark"), "case.zip");
  const std::string archive = zipbuilder::ZipText(LooseSkin("\xEF\xBB\xBF[Defaults]\r\nMode=0\r\n"));
  WriteFileBytes(path, std::vector<uint8_t>(archive.begin(), archive.end()));
  const Result r = RunTool({"check", path});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(kOn + std::string("loads\n")), std::string::npos) << r.out;
  // Nothing may be reported missing, neither a picture nor a graphics file.
  EXPECT_EQ(r.out.find("missing"), std::string::npos) << r.out;
}

// The check unpacks into a folder of its own and leaves nothing behind, also when the load fails.
TEST(VsfToolCheck, LeavesNoScratchFolder) {
  // Collects what lies in the system's temporary folder under the prefix of the check's own
  // folders.
  const auto scratchFolders = [] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
      if (entry.path().filename().string().starts_with("vsftool-check-"))
        found.push_back(entry.path().string());
    return found;
  };
  // Taken before the run and compared afterwards, so folders that were already there do not fail
  // the test.
  const std::vector<std::string> before = scratchFolders();
  const std::string path = JoinPath(ScratchDir("vsftool-check-clean"), "broken.zip");
  // Without Up.bmp the load fails under both settings, so the cleaning up is tested on the failing
  // path.
  const std::string archive = zipbuilder::ZipText(LooseSkin(kLooseDescription, {"Up.bmp"}));
  WriteFileBytes(path, std::vector<uint8_t>(archive.begin(), archive.end()));
  EXPECT_EQ(RunTool({"check", path}).code, 1);
  EXPECT_EQ(scratchFolders(), before);
}

}  // namespace
