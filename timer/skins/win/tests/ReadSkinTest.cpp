// Reading skin descriptions: what each file applies, what fails, and the one rebuild at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "SkinFixture.h"
#include "framework/testsupport/TestSupport.h"
#include "framework/win/AnsiText.h"

namespace {

// A button that counts the rebuilds of its surface.
class CountingButton : public TVsButton {
 public:
  using TVsButton::TVsButton;
  void UpdateGraphic(bool resetClip) override {
    if (!resetClip) ++rebuilds;
    TVsButton::UpdateGraphic(resetClip);
  }
  int rebuilds = 0;
};

std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

class ReadSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = WindowsPath(ScratchDir("readskin"));
    up = new CountingButton(fixture.form);
    up->Name = "Up";
    up->SetParent(fixture.skin);
    up->SetGraphicName("Up.bmp");
    hours = fixture.AddLabel("Hours", 1, 1, "00");
    TFontDesc font = hours->Font().Desc();
    font.Pitch = fpFixed;
    font.Charset = 2;
    hours->SetFont(font);
    up->rebuilds = 0;
  }

  // Writes Skin.ini (and, unless told otherwise, Skin.vsf with the fixture's pictures), then reads it.
  std::string Read(const std::string& description, bool withGraphicsFile = true) {
    std::ofstream(folder + "\\Skin.ini") << description;
    if (withGraphicsFile) fixture.composer.Graphics().SaveToFile(folder + "\\Skin.vsf");
    try {
      fixture.skin->ReadSkin(folder + "\\Skin.ini");
      return "";
    } catch (const Exception& e) {
      return e.what();
    }
  }

  SkinFixture fixture;
  std::string folder;
  CountingButton* up = nullptr;
  TVsLabel* hours = nullptr;
};

TEST_F(ReadSkinTest, MissingFileAppliesNothingAndRebuildsOnce) {
  EXPECT_EQ(fixture.skin->MaskColor(), clNone);
  try {
    fixture.skin->ReadSkin(folder + "\\Nothing.ini");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "No skin description file found.");
  }
  EXPECT_EQ(fixture.skin->MaskColor(), clNone);
  EXPECT_EQ(up->rebuilds, 1);
}

TEST_F(ReadSkinTest, AnySignatureIsRefusedBeforeAnythingIsApplied) {
  EXPECT_EQ(Read("[Defaults]\nSignature=Lumeva\n[Skin]\nMaskColor=0,0,0\n"),
            "Invalid or unknown file signature.");
  EXPECT_EQ(fixture.skin->MaskColor(), clNone);
  EXPECT_EQ(up->rebuilds, 1);
}

TEST_F(ReadSkinTest, DescriptionsAsTable) {
  struct Case {
    const char* name;
    std::string description;
    std::string error;
    TColor surfaceMask;
    TColor buttonMask;
    TRect buttonBounds;
  } cases[] = {
      {"absent mask colours are white", "[Up]\nClipRect=0,0,30,4\n", "", clWhite, clWhite, {0, 0, 6, 4}},
      {"an empty surface mask means none",
       "[Skin]\nMaskColor=\n[Up]\nClipRect=0,0,30,4\n",
       "",
       clNone,
       clWhite,
       {0, 0, 6, 4}},
      {"511 reads as 255",
       "[Up]\nMaskColor=511,0,255\nClipRect=0,0,30,4\nRect=5,6,100,100\n",
       "",
       clWhite,
       clFuchsia,
       {5, 6, 11, 10}},
      {"a lower-case section still applies",
       "[skin]\nMaskColor=0,0,0\n[up]\nClipRect=0,0,15,2\n",
       "",
       clBlack,
       clWhite,
       {0, 0, 3, 2}},
      {"no clip rectangle shrinks a pictured button to nothing",
       "[Up]\nRect=2,3,6,4\n",
       "",
       clWhite,
       clWhite,
       {2, 3, 2, 3}},
      {"a three-field rectangle fails after the surface",
       "[Skin]\nMaskColor=0,0,0\n[Up]\nClipRect=0,0,30\n",
       "'' is not a valid integer value",
       clBlack,
       clNone,
       {0, 0, 6, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixture.skin->SetMaskColor(clNone);
    up->SetMaskColor(clNone);
    up->SetClipRect(TRect{0, 0, 30, 4});
    up->SetBounds(0, 0, 6, 4);
    up->rebuilds = 0;
    EXPECT_EQ(Read(c.description), c.error);
    EXPECT_EQ(fixture.skin->MaskColor(), c.surfaceMask);
    EXPECT_EQ(up->MaskColor(), c.buttonMask);
    EXPECT_EQ((TRect{up->Left(), up->Top(), up->Left() + up->Width(), up->Top() + up->Height()}),
              c.buttonBounds);
    EXPECT_EQ(up->rebuilds, 1);
  }
}

TEST_F(ReadSkinTest, LabelFontFieldsAndDefaultColour) {
  EXPECT_EQ(Read("[Hours]\nFont=Arial,14,bi\n"), "");
  const TFontDesc& font = hours->Font().Desc();
  EXPECT_EQ(font.Name, "Arial");
  EXPECT_EQ(font.Size(), 14);
  EXPECT_EQ(font.Styles, fsBold | fsItalic);
  EXPECT_EQ(font.Pitch, fpFixed);
  EXPECT_EQ(font.Charset, 2);
  EXPECT_EQ(font.Color, clBlack);
}

// Descriptions come in the system's ANSI code page: a font or hint in the author's language arrives
// as the same text. Letters every Windows code page of Europe has, plus Cyrillic where it is the system's.
TEST_F(ReadSkinTest, ValuesAreReadInTheSystemCodePage) {
  std::vector<std::string> texts = {"Größe Überschrift"};
  if (GetACP() == 1251) texts.push_back("Таймер Шрифт");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Read(Utf8ToAnsi("[Hours]\nFont=" + text + ",14\nHint=" + text + "\n")), "");
    EXPECT_EQ(hours->Font().Desc().Name, text);
    EXPECT_EQ(hours->Hint, text);
  }
}

// A description that declares its code page reads right on a Windows of another one: the tests run
// under Wine, whose ANSI code page is the Western 1252, and these texts are Russian. One that declares
// none, or none the system has, reads as it always did: in the system's code page.
TEST_F(ReadSkinTest, ADeclaredCodePageIsReadWhateverTheSystemsOne) {
  const std::string more1251 = "\xC1\xEE\xEB\xFC\xF8\xE5";  // "Больше" in windows-1251
  const std::string face1251 = "\xD2\xE0\xE9\xEC\xE5\xF0";  // "Таймер"
  struct Case {
    const char* name;
    std::string description;
    std::string hint, font;
  };
  std::vector<Case> cases = {
      {"windows-1251 declared",
       "[Defaults]\r\nCodePage=1251\r\n[Up]\r\nHint=" + more1251 + "\r\n[Hours]\r\nFont=" + face1251 +
           ",14\r\n",
       "Больше", "Таймер"},
      {"UTF-8 declared by name",
       "[Defaults]\r\nCodePage=UTF-8\r\n[Up]\r\nHint=Больше\r\n[Hours]\r\nFont=Таймер,14\r\n", "Больше",
       "Таймер"},
      {"UTF-8 declared by number", "[Defaults]\r\nCodePage=65001\r\n[Up]\r\nHint=Больше\r\n", "Больше", ""},
      {"UTF-8 by its byte-order mark, the first line a section", "\xEF\xBB\xBF[Up]\r\nHint=Больше\r\n",
       "Больше", ""},
  };
  if (GetACP() == 1252) {
    const std::string asBefore = "Áîëüøå";  // the windows-1251 bytes in windows-1252
    cases.push_back({"none declared", "[Up]\r\nHint=" + more1251 + "\r\n", asBefore, ""});
    cases.push_back({"a code page the system lacks",
                     "[Defaults]\r\nCodePage=12345\r\n[Up]\r\nHint=" + more1251 + "\r\n", asBefore, ""});
    cases.push_back({"no code page named",
                     "[Defaults]\r\nCodePage=Cyrillic\r\n[Up]\r\nHint=" + more1251 + "\r\n", asBefore, ""});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    up->Hint = "";
    hours->SetFont(TFontDesc{});
    EXPECT_EQ(Read(c.description), "");
    EXPECT_EQ(up->Hint, c.hint);
    if (!c.font.empty()) {
      EXPECT_EQ(hours->Font().Desc().Name, c.font);
    }
  }
}

// With Mode 0 the store's names lead to the picture files in the description's code page too.
TEST_F(ReadSkinTest, ModeZeroFindsPicturesOfNamesInTheDeclaredCodePage) {
  TVsGraphics& store = fixture.composer.Graphics();
  store.Add(TVsGraphic("\xCA\xED\xEE\xEF\xEA\xE0.bmp", TBitmap::FromColors(1, 1, {clBlack})));  // "Кнопка"
  TBitmap::FromColors(9, 4, std::vector<TColor>(36, clBlack)).SaveToFile(folder + "\\Skin.bmp");
  StripPicture().SaveToFile(folder + "\\Up.bmp");
  TBitmap::FromColors(3, 2, std::vector<TColor>(6, clRed)).SaveToFile(folder + "\\Кнопка.bmp");
  EXPECT_EQ(Read("[Defaults]\r\nCodePage=1251\r\nMode=0\r\n", false), "");
  const TVsGraphic& loaded = store.Items(store.Count() - 1);
  EXPECT_EQ(loaded.Bitmap.Width(), 3);
  EXPECT_EQ(loaded.Bitmap.Pixel(0, 0), clRed);
}

TEST_F(ReadSkinTest, WithoutModeThePicturesComeFromTheGraphicsFile) {
  TVsGraphics replacement;
  TVsGraphic skin;
  skin.Name = "Skin.bmp";
  skin.Bitmap = TBitmap::FromColors(7, 5, std::vector<TColor>(35, clBlack));
  replacement.Add(skin);
  replacement.SaveToFile(folder + "\\Skin.vsf");
  EXPECT_EQ(Read("[Skin]\nMaskColor=1,2,3\n", false), "");
  EXPECT_EQ(fixture.composer.Graphics().Count(), 1);
  EXPECT_EQ(fixture.form->ClientWidth(), 7);
}

TEST_F(ReadSkinTest, MissingGraphicsFileFailsAfterEverySection) {
  (void)std::remove((folder + "\\Skin.vsf").c_str());
  const std::string error = Read("[Skin]\nMaskColor=1,2,3\n", false);
  EXPECT_NE(error.find("Cannot open file"), std::string::npos) << error;
  EXPECT_EQ(fixture.skin->MaskColor(), RGBColor(1, 2, 3));
  EXPECT_EQ(fixture.composer.Graphics().Count(), 2);  // the store is unchanged
  EXPECT_EQ(up->rebuilds, 1);
}

TEST_F(ReadSkinTest, ModeZeroReloadsEachPictureFromTheFolder) {
  TBitmap::FromColors(9, 4, std::vector<TColor>(36, clBlack)).SaveToFile(folder + "\\Skin.bmp");
  StripPicture().SaveToFile(folder + "\\Up.bmp");
  EXPECT_EQ(Read("[Defaults]\nMode=0\n", false), "");
  EXPECT_EQ(fixture.form->ClientWidth(), 9);
  EXPECT_EQ(up->rebuilds, 1);
}

// Store names are ANSI text like the description; the picture files carry the same name on disk.
TEST_F(ReadSkinTest, ModeZeroFindsPicturesOfNamesInTheSystemCodePage) {
  const std::string name = GetACP() == 1251 ? "Кнопка.bmp" : "Größe.bmp";
  TVsGraphics& store = fixture.composer.Graphics();
  store.Add(TVsGraphic(Utf8ToAnsi(name), TBitmap::FromColors(1, 1, {clBlack})));
  TBitmap::FromColors(9, 4, std::vector<TColor>(36, clBlack)).SaveToFile(folder + "\\Skin.bmp");
  StripPicture().SaveToFile(folder + "\\Up.bmp");
  TBitmap::FromColors(3, 2, std::vector<TColor>(6, clRed)).SaveToFile(folder + "\\" + name);
  EXPECT_EQ(Read("[Defaults]\nMode=0\n", false), "");
  const TVsGraphic& loaded = store.Items(store.IndexOf(Utf8ToAnsi(name)));
  EXPECT_EQ(loaded.Bitmap.Width(), 3);
  EXPECT_EQ(loaded.Bitmap.Pixel(0, 0), clRed);
}

// The main window is dressed while the user picks a skin in another window: the read neither takes it
// off the screen nor brings it to the front.
TEST_F(ReadSkinTest, AShownFormStaysOnScreenAndTheFocusStaysWhereItWas) {
  fixture.form->Show();
  TForm other(nullptr);
  other.SetBounds(10, 10, 50, 50);
  other.Show();
  ASSERT_EQ(GetForegroundWindow(), other.Handle());
  bool shownDuringRead = false;
  fixture.skin->OnSkinRead = [&](TObject*, const TVsIni&) {
    shownDuringRead = IsWindowVisible(fixture.form->Handle()) != FALSE;
  };
  EXPECT_EQ(Read("[Skin]\nMaskColor=1,2,3\n"), "");
  EXPECT_TRUE(shownDuringRead);
  EXPECT_TRUE(IsWindowVisible(fixture.form->Handle()));
  EXPECT_EQ(GetForegroundWindow(), other.Handle());
}

}  // namespace
