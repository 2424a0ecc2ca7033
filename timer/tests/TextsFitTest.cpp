// Every text of the settings window and the warning window holds in its control, in every language the
// timer speaks, at 100 % and at 200 %: each caption measured in its control's font at the factor
// against the room its control gives it there, in a face that has its letters, and no label's text under
// a window shown above it (the fold-out groups' tabs, folded as the window opens). The message boxes size
// themselves to their text.
#include <algorithm>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Button.h"
#include "framework/win/CheckBox.h"
#include "framework/win/ComboBox.h"
#include "framework/win/Handles.h"
#include "framework/win/Label.h"
#include "framework/win/RadioButton.h"
#include "framework/win/RxLabel.h"
#include "timer/core/EndAction.h"
#include "timer/settings/Language.h"
#include "timer/texts/LanguageCharset.h"
#include "timer/texts/Languages.h"
#include "timer/warning/WarningWindow.h"

namespace {

// The system's check box and radio button: the box, 13 pixels at 100 %, and the gap before the text.
constexpr int kCheckRoom = 13 + 4;
// A push button's edges and the margin the system keeps inside them.
constexpr int kButtonEdges = 2 * 3;
// A drop-down list's arrow button and its field's edges.
constexpr int kDropDownRoom = 17 + 2 * 3;

constexpr UINT kLabelFlags = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX;
constexpr UINT kSingleLine = DT_SINGLELINE | DT_NOPREFIX;

struct TOverrun {
  std::string what;
  int needed, room;
};

// How far the text's ink reaches, right and down, drawn at the origin in the font made at the factor:
// window pixels. Ink, not the text's cell: a glyph's side bearings and the font's leading may lie
// outside a control without clipping anything, and free stand-in fonts differ from the system's in them.
SIZE InkExtent(const std::string& text, UINT flags, const TFont& font, int scale) {
  const std::wstring wide = Utf8ToWide(text);
  UniqueDc dc(CreateCompatibleDC(nullptr));
  ScopedSelect selectFont(dc.get(), font.Handle(scale));
  RECT cell{0, 0, 0, 0};
  (void)DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &cell, flags | DT_CALCRECT);
  // Room for overhangs past the cell on every side.
  const int margin = 8 * scale, width = cell.right + 2 * margin, height = cell.bottom + 2 * margin;
  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                    .biWidth = width,
                    .biHeight = -height,
                    .biPlanes = 1,
                    .biBitCount = 32,
                    .biCompression = BI_RGB,
                    .biSizeImage = 0,
                    .biXPelsPerMeter = 0,
                    .biYPelsPerMeter = 0,
                    .biClrUsed = 0,
                    .biClrImportant = 0};
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  ScopedSelect selectBitmap(dc.get(), bitmap.get());
  auto* pixels = static_cast<uint32_t*>(bits);
  std::fill(pixels, pixels + width * height, 0x00FFFFFFu);
  (void)SetBkMode(dc.get(), TRANSPARENT);
  (void)SetTextColor(dc.get(), RGB(0, 0, 0));
  RECT at{margin, margin, margin + cell.right, margin + cell.bottom};
  (void)DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &at, flags | DT_NOCLIP);
  SIZE reach{0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((pixels[y * width + x] & 0x00FFFFFFu) != 0x00FFFFFFu) {
        reach.cx = std::max<LONG>(reach.cx, x + 1 - margin);
        reach.cy = std::max<LONG>(reach.cy, y + 1 - margin);
      }
  return reach;
}

// The letters of the text that the face the font mapper gave the font lacks.
std::wstring MissingLetters(const std::string& text, const TFont& font, int scale) {
  const std::wstring wide = Utf8ToWide(text);
  UniqueDc dc(CreateCompatibleDC(nullptr));
  ScopedSelect selectFont(dc.get(), font.Handle(scale));
  std::vector<WORD> glyphs(wide.size());
  (void)GetGlyphIndicesW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
  std::wstring missing;
  for (size_t i = 0; i < wide.size(); ++i)
    if (glyphs[i] == 0xFFFF && wide[i] >= L' ') missing += wide[i];
  return missing;
}

// The first window the user clicks shown above the control (a later sibling: windows lie above what their
// parent paints) that covers some of its ink, given in the parent's pixels. Windows that only draw (the
// bar under the product's name) may lie across a text's descenders, as they were laid out to.
const TControl* CoveringSibling(const TControl& control, const RECT& ink) {
  const std::vector<TControl*>& siblings = control.Parent()->Controls();
  auto later = std::find(siblings.begin(), siblings.end(), &control);
  for (auto it = later == siblings.end() ? later : later + 1; it != siblings.end(); ++it) {
    const RECT bounds = (*it)->BoundsRect();
    RECT common;
    if ((*it)->IsWindowed() && (*it)->Visible() && (*it)->OnClick && IntersectRect(&common, &bounds, &ink))
      return *it;
  }
  return nullptr;
}

// What each captioned control of the form needs beyond its room, at the factor.
std::vector<TOverrun> Overruns(const TComponent& form, int scale) {
  std::vector<TOverrun> found;
  // A text holds in its control, and the control's text within its parent: a label sized to its text
  // may outgrow the window it lies in.
  // A font that follows the language (the others are the program's own face and the language list, whose
  // rows are each in their own language) has a glyph for each of its letters.
  const int languageCharset = CharsetOfLanguage(CurrentLanguage());
  auto check = [&](const TControl& control, const std::string& text, int needed, int room) {
    if (needed > room) found.push_back({control.Name + " \"" + text + "\"", needed, room});
    const TWinControl* parent = control.Parent();
    const int parentWidth = dynamic_cast<const TForm*>(parent)
                                ? static_cast<const TForm*>(parent)->ClientWidth()
                                : parent->Width();
    if (control.Left() * scale + needed > parentWidth * scale)
      found.push_back({control.Name + " \"" + text + "\" past its parent's edge",
                       control.Left() * scale + needed, parentWidth * scale});
  };
  for (const TComponent* component : form.Components()) {
    const auto* control = dynamic_cast<const TControl*>(component);
    if (!control) continue;
    if (control->Font().Desc().Charset == languageCharset &&
        !MissingLetters(control->Caption(), control->Font(), scale).empty())
      found.push_back({control->Name + " \"" + control->Caption() + "\" has letters its font lacks", 0, 0});
    const int width = control->Width() * scale;
    if (const auto* label = dynamic_cast<const TLabel*>(control)) {
      if (label->Caption().empty()) continue;
      const int shadow =
          dynamic_cast<const TRxLabel*>(label) ? static_cast<const TRxLabel*>(label)->ShadowSize() : 0;
      const SIZE size = InkExtent(label->Caption(), kLabelFlags, label->Font(), scale);
      check(*label, label->Caption(), size.cx + shadow * scale, width);
      check(*label, label->Caption() + " (height)", size.cy + shadow * scale, control->Height() * scale);
      const RECT ink{label->Left(), label->Top(),
                     label->Left() + (size.cx + shadow * scale + scale - 1) / scale,
                     label->Top() + (size.cy + shadow * scale + scale - 1) / scale};
      if (const TControl* cover = CoveringSibling(*label, ink))
        found.push_back({label->Name + " \"" + label->Caption() + "\" under " + cover->Name, 0, 0});
    } else if (dynamic_cast<const TCheckBox*>(control) || dynamic_cast<const TRadioButton*>(control)) {
      const std::string& text = control->Caption();
      check(*control, text, InkExtent(text, kSingleLine, control->Font(), scale).cx + kCheckRoom * scale,
            width);
    } else if (dynamic_cast<const TButton*>(control)) {
      const std::string& text = control->Caption();
      check(*control, text, InkExtent(text, kSingleLine, control->Font(), scale).cx + kButtonEdges * scale,
            width);
    } else if (const auto* list = dynamic_cast<const TComboBox*>(control)) {
      for (const std::string& item : list->Items())
        check(*control, item, InkExtent(item, kSingleLine, control->Font(), scale).cx + kDropDownRoom * scale,
              width);
    }
  }
  return found;
}

class TextsFitTest : public MainWindowFixture {
 protected:
  // The warning window made; sleep and hibernate shown unavailable, their captions at their longest.
  void SetUp() override {
    MainWindowFixture::SetUp();
    g_endCalls.sleepAvailable = false;
    g_endCalls.hibernateAvailable = false;
    program->Warning().Show(TWarning{.Action = TEndAction::Lock, .SecondsLeft = 30});
    trayMenu->SettingsItemClick(nullptr);
    app.ProcessMessages();
  }

  // The overruns of both windows in the language in use, with the warning's sentence for each action
  // at the longest warning.
  std::vector<TOverrun> EveryOverrun(int scale) {
    std::vector<TOverrun> found = Overruns(*SettingsWindow(), scale);
    for (const TEndAction action : kEndActions) {
      program->Warning().Show(TWarning{.Action = action, .SecondsLeft = kLongestWarningSeconds});
      for (TOverrun& overrun : Overruns(*program->Warning().Window(), scale)) found.push_back(overrun);
    }
    return found;
  }
};

TEST_F(TextsFitTest, EveryTextHoldsInItsControlInEveryLanguageAtBothScales) {
  for (const char* language : kLanguages) {
    SettingsWindow()->SetLanguage(language);
    app.ProcessMessages();
    for (const int scale : {1, 2})
      for (const TOverrun& overrun : EveryOverrun(scale))
        ADD_FAILURE() << language << " at " << scale * 100 << " %: " << overrun.what
                      << (overrun.room ? " needs " + std::to_string(overrun.needed) + " px of " +
                                             std::to_string(overrun.room)
                                       : std::string());
  }
}

}  // namespace
