// The skin loader on archives written by the test into the program folder: what the window wears
// afterwards, the warnings, the scratch folder, and archives built to escape it.
#include <gtest/gtest.h>
#include <windows.h>

// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "MainWindowFixture.h"
#include "ProcessCounts.h"
#include "ScreenUser.h"
#include "framework/base/Stream.h"
#include "framework/base/tests/ZipBuilder.h"
#include "framework/testsupport/TestSupport.h"
#include "framework/win/ZipExtractor.h"
#include "framework/win/tests/PointerRest.h"
#include "timer/skins/tests/HostileSkin.h"
#include "timer/skins/tests/SkinWarningTexts.h"

namespace {

using zipbuilder::TestEntry;
using zipbuilder::ZipText;

bool Exists(const std::string& path) {
  return GetFileAttributesW(Utf8ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteText(const std::string& path, const std::string& text) {
  WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Parent(const std::string& folder) { return folder.substr(0, folder.find_last_of('\\')); }

constexpr TColor kArchiveColor = 0x00336699;

std::string PictureFile(int width, int height, TColor colour) {
  TMemoryStream stream;
  TBitmap::FromColors(width, height, std::vector<TColor>(width * height, colour)).SaveToStream(stream);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

class LoadSkinTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    SetCurrentDirectoryW(Utf8ToWide(ProgramFolder()).c_str());
    for (const std::string& file : written_) (void)DeleteFileW(Utf8ToWide(file).c_str());
    MainWindowFixture::TearDown();
  }

  // The store's pictures in one colour each, named as the store names them, under the folder given.
  std::vector<TestEntry> Pictures(const std::string& folder = "", const std::string& left_out = "") {
    std::vector<TestEntry> entries;
    const TVsGraphics& store = form->VsComposer.Graphics();
    for (int i = 0; i < store.Count(); ++i) {
      const TVsGraphic& graphic = store.Items(i);
      if (graphic.Name == left_out) continue;
      entries.push_back({folder + graphic.Name,
                         PictureFile(graphic.Bitmap.Width(), graphic.Bitmap.Height(), kArchiveColor)});
    }
    return entries;
  }
  // A skin of loose pictures whose description sets a magenta mask.
  std::vector<TestEntry> LooseSkin(const std::string& folder = "") {
    std::vector<TestEntry> entries = Pictures(folder);
    entries.push_back({folder + "Skin.ini", "[Defaults]\r\nMode=0\r\n[Skin]\r\nMaskColor=255,0,255\r\n"});
    return entries;
  }

  // Writes the archive beside the program and chooses it in the settings.
  void Choose(const std::string& name, const std::string& bytes, bool readDescription = true) {
    Place(ProgramFolder() + "\\" + name, bytes);
    ChooseSkin(name, readDescription);
  }
  void Place(const std::string& path, const std::string& bytes) {
    WriteText(path, bytes);
    written_.push_back(path);
  }
  void ChooseSkin(const std::string& name, bool readDescription = true) {
    WriteSetting(form->SettingsFile, Setting::Skin, name);
    WriteSetting(form->SettingsFile, Setting::ReadSkinIni, readDescription);
  }
  // Loads the chosen skin as the settings window does, answering what it shows.
  std::vector<std::string> Load(int overwriteAnswer = IDYES) {
    User user(overwriteAnswer);
    program->Skins().Load();
    return user.Seen();
  }
  std::string Scratch(const std::string& name) { return ProgramFolder() + "\\tmp_" + name; }
  TColor PixelOf(const char* graphic) {
    const TVsGraphics& store = form->VsComposer.Graphics();
    return store.Items(store.IndexOf(graphic)).Bitmap.Pixel(0, 0);
  }

  std::vector<std::string> written_;
};

// The skins that ship lie beside the test program as beside the timer.
TEST_F(LoadSkinTest, EachShippedSkinIsWornWithTheRegionFollowingItsMask) {
  for (const std::string name : {"Winamp v2.xx.zip", "Classic v2002.08.19.zip", "Mono.zip"}) {
    SCOPED_TRACE(name);
    ChooseSkin(name);
    EXPECT_EQ(Load(), std::vector<std::string>{});
    EXPECT_FALSE(Exists(Scratch(name)));
    const TBitmap& picture = form->Skin->CurrentGraphic()->Bitmap;
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, picture.Width());
    EXPECT_EQ(client.bottom, picture.Height());
    UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    const TColor mask = form->Skin->MaskColor();
    if (mask == clNone) {
      EXPECT_EQ(GetWindowRgn(form->Handle(), region.get()), ERROR);
      continue;
    }
    ASSERT_NE(GetWindowRgn(form->Handle(), region.get()), ERROR);
    int cut = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        cut += picture.Pixel(x, y) == mask;
        ASSERT_EQ(PtInRegion(region.get(), x, y) != FALSE, picture.Pixel(x, y) != mask) << x << "," << y;
      }
    EXPECT_GT(cut, 0);
  }
}

// With the description off, each shipped skin still has every picture the window names.
TEST_F(LoadSkinTest, EachShippedSkinHasEveryPictureForTheDescriptionOff) {
  for (const std::string name : {"Winamp v2.xx.zip", "Classic v2002.08.19.zip", "Mono.zip"}) {
    SCOPED_TRACE(name);
    ChooseSkin(name, false);
    form->Skin->SetMaskColor(clRed);
    EXPECT_EQ(Load(), std::vector<std::string>{});
    EXPECT_EQ(form->Skin->MaskColor(), clRed);
    EXPECT_FALSE(Exists(Scratch(name)));
  }
}

TEST_F(LoadSkinTest, ASkinInAFolderOfTheArchiveIsUnpackedFlatAndWorn) {
  Choose("test folder skin.zip", ZipText(LooseSkin("Blue skin/")));
  EXPECT_EQ(Load(), std::vector<std::string>{});
  EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
  EXPECT_EQ(PixelOf("Skin.bmp"), kArchiveColor);
  EXPECT_EQ(PixelOf("M2.bmp"), kArchiveColor);
  EXPECT_FALSE(Exists(Scratch("test folder skin.zip")));
}

// A bare name is looked for beside the program whatever the current directory; a name with a folder is
// opened as it is written.
TEST_F(LoadSkinTest, TheArchiveIsFoundBesideTheProgramFromAnotherCurrentDirectory) {
  Choose("test elsewhere.zip", ZipText(LooseSkin()));
  std::string elsewhere = ScratchDir("elsewhere");
  std::replace(elsewhere.begin(), elsewhere.end(), '/', '\\');
  SetCurrentDirectoryW(Utf8ToWide(elsewhere).c_str());
  EXPECT_EQ(Load(), std::vector<std::string>{});
  EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);

  const std::string inFolder = elsewhere + "\\other.zip";
  Place(inFolder, ZipText(LooseSkin()));
  form->Skin->SetMaskColor(clRed);
  ChooseSkin(inFolder);
  EXPECT_EQ(Load(), std::vector<std::string>{});
  EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
  EXPECT_FALSE(Exists(Scratch("other.zip")));
  EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"other.zip"});
}

TEST_F(LoadSkinTest, OutcomesOfTheLoad) {
  struct Case {
    const char* what;
    std::string bytes;
    bool readDescription;
    std::vector<std::string> seen;  // with "%" for the archive name
    TColor maskAfter;               // clNone: as before the load
  };
  std::vector<TestEntry> wrongSignature = LooseSkin();
  wrongSignature.back().data = "[Defaults]\r\nSignature=Other skin maker\r\nMode=0\r\n";
  std::vector<TestEntry> noDescription = Pictures();
  std::vector<TestEntry> noGraphicsFile = Pictures();
  noGraphicsFile.push_back({"Skin.ini", "[Skin]\r\nMaskColor=255,0,255\r\n"});
  const std::vector<Case> cases = {
      {"description applied", ZipText(LooseSkin()), true, {}, clFuchsia},
      {"wrong signature", ZipText(wrongSignature), true, {"M1"}, clNone},
      {"no description", ZipText(noDescription), true, {"M1"}, clNone},
      {"graphics file missing", ZipText(noGraphicsFile), true, {"M1"}, clFuchsia},
      {"description off, all pictures", ZipText(Pictures()), false, {}, clNone},
      {"description off, a picture missing", ZipText(Pictures("", "Down.bmp")), false, {"M2"}, clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string("test ") + c.what + ".zip";
    Choose(name, c.bytes, c.readDescription);
    form->Skin->SetMaskColor(clRed);
    std::vector<std::string> expected;
    for (const std::string& message : c.seen) expected.push_back(message == "M1" ? M1(name) : M2(name));
    EXPECT_EQ(Load(), expected);
    EXPECT_EQ(form->Skin->MaskColor(), c.maskAfter == clNone ? clRed : c.maskAfter);
    EXPECT_FALSE(Exists(Scratch(name)));
  }
}

// The bitmaps before the missing one are the archive's, those after it stay as they were.
TEST_F(LoadSkinTest, AMissingPictureKeepsThePreviousOnesAfterIt) {
  const TVsGraphics& store = form->VsComposer.Graphics();
  const int missing = store.IndexOf("Switch.bmp");
  ASSERT_GT(missing, 0);
  ASSERT_LT(missing, store.Count() - 1);
  std::vector<TColor> before;
  for (int i = 0; i < store.Count(); ++i) before.push_back(store.Items(i).Bitmap.Pixel(0, 0));
  Choose("test missing.zip", ZipText(Pictures("", "Switch.bmp")), false);
  EXPECT_EQ(Load(), std::vector<std::string>{M2("test missing.zip")});
  for (int i = 0; i < store.Count(); ++i)
    EXPECT_EQ(store.Items(i).Bitmap.Pixel(0, 0), i < missing ? kArchiveColor : before[i])
        << store.Items(i).Name;
}

TEST_F(LoadSkinTest, AMissingArchiveOrAnEmptyNameShowsM2AndAWhiteMask) {
  for (const std::string name : {"test not there.zip", ""}) {
    ChooseSkin(name);
    form->Skin->SetMaskColor(clRed);
    EXPECT_EQ(Load(), std::vector<std::string>{M2(name)});
    EXPECT_EQ(form->Skin->MaskColor(), clWhite);
    EXPECT_FALSE(Exists(Scratch(name)));
  }
}

// A skin that asks for more than a skin may have is refused as a broken one, before its pictures cost
// memory: the peak stays near where a shipped skin put it, and the window keeps its size.
TEST_F(LoadSkinTest, AHostileSkinIsRefusedAsABrokenOneBeforeItCostsMemory) {
  constexpr size_t kMiB = 1 << 20, kSlack = 4 * kMiB;
  const std::string name = "test hostile.zip";
  Place(ProgramFolder() + "\\" + name, HostileSkinArchive());
  for (const bool readDescription : {true, false}) {
    SCOPED_TRACE(readDescription ? "description on" : "description off");
    ChooseSkin("Winamp v2.xx.zip");
    ASSERT_EQ(Load(), std::vector<std::string>{});
    const size_t shippedPeak = process_counts::PeakResidentBytes();
    ASSERT_GT(shippedPeak, 0u);
    RECT before, after;
    GetClientRect(form->Handle(), &before);
    form->Skin->SetMaskColor(clRed);

    ChooseSkin(name, readDescription);
    EXPECT_EQ(Load(), std::vector<std::string>{readDescription ? M1(name) : M2(name)});
    const size_t hostilePeak = process_counts::PeakResidentBytes();
    std::printf("peak resident memory: %.1f MiB after a shipped skin, %.1f MiB after the hostile one\n",
                static_cast<double>(shippedPeak) / kMiB, static_cast<double>(hostilePeak) / kMiB);
    EXPECT_LE(hostilePeak, shippedPeak + kSlack);
    GetClientRect(form->Handle(), &after);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    // M2 whitens the mask; with M1 the description's [Skin] section, without a MaskColor key, did.
    EXPECT_EQ(form->Skin->MaskColor(), clWhite);
    EXPECT_FALSE(Exists(Scratch(name)));
  }
}

// Errors the loader does not answer reach the standard error report; a damaged archive leaves what it
// wrote until the program ends.
TEST_F(LoadSkinTest, ADamagedArchiveIsAnErrorAndItsFolderGoesWithTheProgram) {
  Choose("test text.zip", "Only text, given the name of an archive.\r\n");
  form->Skin->SetMaskColor(clRed);
  {
    User user;
    EXPECT_THROW(program->Skins().Load(), EZipError);
    EXPECT_EQ(user.Seen(), std::vector<std::string>{});
  }
  EXPECT_FALSE(Exists(Scratch("test text.zip")));
  EXPECT_EQ(form->Skin->MaskColor(), clRed);

  zipbuilder::TestZip truncated = zipbuilder::WriteZip(LooseSkin());
  zipbuilder::Patch32(truncated.bytes, truncated.central.back() + 20, 1u << 20);  // Skin.ini's data cut off
  Choose("test truncated.zip", std::string(truncated.bytes.begin(), truncated.bytes.end()));
  EXPECT_THROW(program->Skins().Load(), EZipError);
  EXPECT_TRUE(Exists(Scratch("test truncated.zip") + "\\Skin.bmp"));
  Destroy();
  EXPECT_FALSE(Exists(Scratch("test truncated.zip")));
}

// A folder left by an unfinished load: the overwrite question is asked, and either answer leaves a
// working program and no folder.
TEST_F(LoadSkinTest, ALeftoverFolderAsksAndEitherAnswerWorks) {
  for (const int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    const std::string name = "test leftover.zip";
    Choose(name, ZipText(LooseSkin()));
    CreateDirectoryW(Utf8ToWide(Scratch(name)).c_str(), nullptr);
    WriteText(Scratch(name) + "\\Skin.ini", "[Defaults]\r\nSignature=left behind\r\n");
    form->Skin->SetMaskColor(clRed);
    const std::vector<std::string> seen = Load(answer);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "question: Replace existing file Skin.ini?");
    if (answer == IDYES) {
      EXPECT_EQ(seen.size(), 1u);
      EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
    } else {
      EXPECT_EQ(seen, (std::vector<std::string>{seen[0], M1(name)}));
      EXPECT_EQ(form->Skin->MaskColor(), clRed);
    }
    EXPECT_FALSE(Exists(Scratch(name)));
  }
}

// Archives made on Unix mark every file without its owner's write bit read-only, and the extractor keeps
// that: the clean-up removes such files all the same, so no later load finds them and asks about them.
TEST_F(LoadSkinTest, ReadOnlyEntriesLeaveNoScratchFolderAndNoQuestionAtTheNextLoad) {
  std::vector<TestEntry> entries = LooseSkin();
  for (TestEntry& entry : entries) entry.externalAttributes = FILE_ATTRIBUTE_READONLY;
  Choose("test read-only.zip", ZipText(entries));
  for (const char* load : {"first", "second"}) {
    SCOPED_TRACE(load);
    form->Skin->SetMaskColor(clRed);
    EXPECT_EQ(Load(), std::vector<std::string>{});
    EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
    EXPECT_FALSE(Exists(Scratch("test read-only.zip")));
  }
}

// Two skins whose hints differ in text, place and ShowHint; the surface's hint is never to be shown.
// Plain ASCII: descriptions are read in the ANSI code page, whatever the test machine's is.
const std::string kHintsA =
    "[Defaults]\r\nMode=0\r\n[Skin]\r\nHint=Window\r\nShowHint=0\r\n"
    "[Header]\r\nRect=5,2,60,14\r\nHint=Header A\r\nShowHint=1\r\n"
    "[Menu]\r\nRect=150,5,10,10\r\nClipRect=0,0,50,10\r\nHint=Menu A\r\nShowHint=1\r\n"
    "[Help]\r\nRect=150,40,10,10\r\nClipRect=0,0,50,10\r\nHint=Help A\r\nShowHint=0\r\n";
const std::string kHintsB =
    "[Defaults]\r\nMode=0\r\n[Skin]\r\nHint=Window\r\nShowHint=0\r\n"
    "[Header]\r\nRect=20,50,40,20\r\nHint=Header B\r\nShowHint=1\r\n"
    "[Menu]\r\nRect=120,5,10,10\r\nClipRect=0,0,50,10\r\nShowHint=1\r\n"
    "[Help]\r\nRect=120,40,10,10\r\nClipRect=0,0,50,10\r\nHint=Help B\r\nShowHint=1\r\n";

class SkinHintsTest : public LoadSkinTest {
 protected:
  void Wear(const std::string& name, const std::string& description) {
    std::vector<TestEntry> entries = Pictures();
    entries.push_back({"Skin.ini", description});
    Choose(name, ZipText(entries));
    ASSERT_EQ(Load(), std::vector<std::string>{});
  }
  static POINT Centre(const TControl& control) {
    const RECT r = control.BoundsRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  HWND Tips() const { return form->Hints().Handle(); }
  int ToolCount() const { return static_cast<int>(SendMessageW(Tips(), TTM_GETTOOLCOUNT, 0, 0)); }
  // The tool the tooltip finds at a point of the surface, and its text ("" for none).
  std::string HintAt(POINT point, RECT* toolRect = nullptr) const {
    TTHITTESTINFOW hit{};
    hit.hwnd = form->Skin->Handle();
    hit.pt = point;
    hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(Tips(), TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return "";
    wchar_t text[256] = L"";
    hit.ti.lpszText = text;
    (void)SendMessageW(Tips(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&hit.ti));
    if (toolRect) *toolRect = hit.ti.rect;
    return WideToUtf8(text);
  }
  // Rests the pointer on a point of the surface and waits for a tooltip.
  std::string RestAt(POINT point) { return RestPointerAt(form->Skin->Handle(), point, app, *form); }
};

// Each skin worn while the window shows brings its own tooltips: the hinted controls' texts at their
// present places, nothing where ShowHint is off or the hint is empty.
TEST_F(SkinHintsTest, TooltipsFollowTheWornSkin) {
  Wear("test hints A.zip", kHintsA);
  EXPECT_EQ(Tips(), nullptr) << "no tooltips, so no common controls, while the window is hidden";
  form->RestoreMainForm();
  struct Case {
    const char* skin;
    const std::string& description;
    std::vector<std::pair<TVsSkinGraphicControl*, std::string>> hints;  // "" for none
  };
  const std::vector<Case> cases = {
      {"A", kHintsA, {{form->Header, "Header A"}, {form->Menu, "Menu A"}, {form->Help, ""}}},
      {"B", kHintsB, {{form->Header, "Header B"}, {form->Menu, ""}, {form->Help, "Help B"}}},
  };
  RECT headerBefore{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    Wear(std::string("test hints ") + c.skin + ".zip", c.description);
    ASSERT_NE(Tips(), nullptr);
    EXPECT_EQ(ToolCount(), 2);
    for (const auto& [control, hint] : c.hints) {
      SCOPED_TRACE(control->Name);
      RECT tool{};
      EXPECT_EQ(HintAt(Centre(*control), &tool), hint);
      const RECT bounds = control->BoundsRect();
      if (!hint.empty()) {
        EXPECT_TRUE(EqualRect(&tool, &bounds));
      }
    }
    const RECT header = form->Header->BoundsRect();
    EXPECT_FALSE(EqualRect(&header, &headerBefore)) << "the skins place the header apart";
    headerBefore = header;
  }
  // Where the header was in the first skin nothing is hinted now.
  EXPECT_EQ(HintAt({35, 9}), "");
  EXPECT_EQ(RestAt(Centre(*form->Header)), "Header B");
  RECT tip;
  GetWindowRect(Tips(), &tip);
  POINT header = Centre(*form->Header);
  ClientToScreen(form->Skin->Handle(), &header);
  EXPECT_LT(std::abs(tip.top - header.y), 60) << "the tip shows beside the control";
}

// A window hidden, or fading out, shows no hint, and a skin worn meanwhile brings its tooltips at the
// next show.
TEST_F(SkinHintsTest, NoHintWhileHiddenOrFadingOut) {
  for (const bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "fading out" : "hidden");
    form->SetAlphaBlend(fade);
    form->SetAlphaBlendValue(255);
    form->SetFadeSpeed(1);  // a fade out that lasts beyond the rest of the pointer
    Wear("test hints A.zip", kHintsA);
    form->RestoreMainForm();
    form->HideMainForm();
    EXPECT_EQ(Shown(), fade);
    EXPECT_EQ(RestAt(Centre(*form->Menu)), "");
    Wear("test hints B.zip", kHintsB);
    form->RestoreMainForm();
    EXPECT_EQ(RestAt(Centre(*form->Help)), "Help B");
    form->HideMainForm();
  }
}

// What the user does in the middle of a load, as the extraction lets messages through: a timer tick of
// this thread stands in for the click.
std::function<void()> g_duringTheLoad;
void CALLBACK ActOnTick(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_duringTheLoad();
}
void DuringTheNextLoad(std::function<void()> act) {
  g_duringTheLoad = std::move(act);
  (void)SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ActOnTick);
  Sleep(50);  // due before the extraction lets the first messages through
}

// The tray's exit item in the middle of a load, after another load was asked for: the program ends
// without a word, the scratch folder goes, and neither the rest of the load nor the other one runs.
TEST_F(LoadSkinTest, QuittingDuringALoadEndsItSilentlyAndLoadsNothingMore) {
  std::vector<TestEntry> entries = LooseSkin();
  entries.insert(entries.begin(), {"big.bin", std::string(4 << 20, 'b')});
  Choose("test big.zip", ZipText(entries));
  form->Skin->SetMaskColor(clRed);
  DuringTheNextLoad([this] {
    ChooseSkin("Mono.zip");
    program->Skins().Load();
    trayMenu->ExitItemClick(nullptr);
  });
  {
    User user;
    EXPECT_THROW(program->Skins().Load(), EAbort);
    EXPECT_EQ(user.Seen(), std::vector<std::string>{});
  }
  ASSERT_FALSE(g_trayCalls.empty());
  EXPECT_EQ(g_trayCalls.back().Message, static_cast<DWORD>(NIM_DELETE));
  EXPECT_FALSE(Exists(Scratch("test big.zip")));
  EXPECT_EQ(program->Skins().Extraction()->ZipName(), ProgramFolder() + "\\test big.zip");
  EXPECT_EQ(form->Skin->MaskColor(), clRed);
  program->Skins().Load();  // asked for after the quit, as a handler still running might
  EXPECT_EQ(program->Skins().Extraction()->ZipName(), ProgramFolder() + "\\test big.zip");
  EXPECT_FALSE(Exists(Scratch("Mono.zip")));
}

// A choice made while a load runs is worn even when the running load fails; its error is shown first.
TEST_F(LoadSkinTest, ALoadAskedForDuringAFailingOneIsStillCarriedOut) {
  std::vector<TestEntry> entries = LooseSkin();
  entries.insert(entries.begin(), {"big.bin", std::string(1 << 20, 'b')});
  zipbuilder::TestZip truncated = zipbuilder::WriteZip(entries);
  zipbuilder::Patch32(truncated.bytes, truncated.central.back() + 20, 1u << 20);  // Skin.ini's data cut off
  Choose("test truncated.zip", std::string(truncated.bytes.begin(), truncated.bytes.end()));
  Place(ProgramFolder() + "\\test chosen meanwhile.zip", ZipText(LooseSkin()));
  form->Skin->SetMaskColor(clRed);
  DuringTheNextLoad([this] {
    ChooseSkin("test chosen meanwhile.zip");
    program->Skins().Load();
  });

  const std::vector<std::string> seen = Load();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
  EXPECT_EQ(program->Skins().Extraction()->ZipName(), ProgramFolder() + "\\test chosen meanwhile.zip");
  EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
  EXPECT_FALSE(Exists(Scratch("test chosen meanwhile.zip")));
  DeleteFolder(Scratch("test truncated.zip"));  // an error's folder waits for the program's end
}

TEST_F(LoadSkinTest, DeleteFolderLeavesASubfolderAndSoItsParent) {
  const std::string folder = Scratch("test with subfolder");
  CreateDirectoryW(Utf8ToWide(folder).c_str(), nullptr);
  CreateDirectoryW(Utf8ToWide(folder + "\\inner").c_str(), nullptr);
  WriteText(folder + "\\a.bmp", "a");
  WriteText(folder + "\\inner\\b.bmp", "b");
  DeleteFolder(folder);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"inner"});
  EXPECT_EQ(NamesIn(folder + "\\inner"), std::vector<std::string>{"b.bmp"});
  (void)DeleteFileW(Utf8ToWide(folder + "\\inner\\b.bmp").c_str());
  (void)RemoveDirectoryW(Utf8ToWide(folder + "\\inner").c_str());
  DeleteFolder(folder);
  EXPECT_FALSE(Exists(folder));
}

// Entries that climb out land flat inside the scratch folder; names Windows would misread refuse the
// archive before anything is written. Nothing appears beside the program or above it either way.
TEST_F(LoadSkinTest, HostileEntryNamesWriteNothingOutsideTheScratchFolder) {
  const std::string program = ProgramFolder();
  // The tests' own archives ("test ...") come and go; anything else written there is a fault.
  const auto programNames = [&program] {
    std::vector<std::string> names = NamesIn(program);
    std::erase_if(names, [](const std::string& n) { return n.rfind("test ", 0) == 0; });
    return names;
  };
  const std::vector<std::string> programBefore = programNames();
  // Where the climbing names would land. The folder above holds the other tests' program folders,
  // which come and go while these run, so the names themselves are looked for there.
  const std::string parent = Parent(program);
  const std::vector<std::string> landings = {parent + "\\x", Parent(parent) + "\\x", "C:\\x",
                                             program.substr(0, 2) + "\\x"};
  for (const std::string& landing : landings) ASSERT_FALSE(Exists(landing)) << landing;
  for (const std::string climbing : {"..\\x", "../x", "C:\\x", "\\x", "../../x"}) {
    SCOPED_TRACE(climbing);
    std::vector<TestEntry> entries = LooseSkin();
    entries.push_back({climbing, "escaped"});
    Choose("test climbing.zip", ZipText(entries));
    EXPECT_EQ(Load(), std::vector<std::string>{});
    EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
  }
  for (const std::string& refused :
       std::vector<std::string>{"a:b", "CON", "x.", "Up*.bmp", std::string(300, 'n')}) {
    SCOPED_TRACE(refused.substr(0, 10));
    std::vector<TestEntry> entries = LooseSkin();
    entries.push_back({refused, "refused"});
    Choose("test refused.zip", ZipText(entries));
    EXPECT_THROW(this->program->Skins().Load(), EZipError);
    EXPECT_FALSE(Exists(Scratch("test refused.zip")));
  }
  EXPECT_EQ(programNames(), programBefore);
  for (const std::string& landing : landings) EXPECT_FALSE(Exists(landing)) << landing;
}

// A setting that climbs out of the program folder: the archive is opened where the name points, but the
// scratch folder is made beside the program, and a folder of that name up there is left alone.
TEST_F(LoadSkinTest, ASettingThatClimbsKeepsTheScratchFolderBesideTheProgram) {
  const std::string program = ProgramFolder();
  const std::string up = Parent(Parent(program));
  Place(up + "\\evil.zip", ZipText(LooseSkin()));
  CreateDirectoryW(Utf8ToWide(up + "\\tmp_evil.zip").c_str(), nullptr);
  WriteText(up + "\\tmp_evil.zip\\keep.txt", "keep");
  SetCurrentDirectoryW(Utf8ToWide(program).c_str());
  ChooseSkin("..\\..\\evil.zip");

  EXPECT_EQ(Load(), std::vector<std::string>{});

  EXPECT_EQ(form->Skin->MaskColor(), clFuchsia);
  ASSERT_NE(this->program->Skins().Extraction(), nullptr);
  EXPECT_EQ(this->program->Skins().Extraction()->DestDir(), program + "\\tmp_evil.zip");
  EXPECT_FALSE(Exists(program + "\\tmp_evil.zip"));
  EXPECT_EQ(NamesIn(up + "\\tmp_evil.zip"), std::vector<std::string>{"keep.txt"});
  Destroy();
  EXPECT_EQ(NamesIn(up + "\\tmp_evil.zip"), std::vector<std::string>{"keep.txt"});
  (void)DeleteFileW(Utf8ToWide(up + "\\tmp_evil.zip\\keep.txt").c_str());
  (void)RemoveDirectoryW(Utf8ToWide(up + "\\tmp_evil.zip").c_str());
}

}  // namespace
