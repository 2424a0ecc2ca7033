// The main window as stored: placement, and the nineteen skin controls in painting order.
#include "Form1Description.h"

#include "timer/Unit1.h"

namespace {

using K = TSkinControlKind;
using F = TLabelFont;
constexpr auto kButton = TVsButtonStyle::bsButton;
constexpr auto kSwitch = TVsButtonStyle::bsSwitch;

TSkinControlDescription Label(const char* name, int left, int top, int width, int height, const char* caption,
                              TLabelFont font, bool autoSize = false) {
  return {K::Label, name, left, top,    width,   height,  caption, font,   autoSize,
          "",       0,    0,    clNone, kButton, nullptr, nullptr, nullptr};
}

TSkinControlDescription Button(const char* name, int left, int top, int width, int height,
                               const char* graphic, int clipWidth, int clipHeight, TColor mask,
                               TVsButtonStyle style, TForm1Click onClick, TForm1Mouse onMouseDown = nullptr,
                               TForm1Mouse onMouseUp = nullptr) {
  return {K::Button, name,      left,       top,  width, height,  "",          F::Header, false,
          graphic,   clipWidth, clipHeight, mask, style, onClick, onMouseDown, onMouseUp};
}

}  // namespace

const TForm1Properties kForm1Properties{"Таймер Lumeva", 376, 179, 396, 199};

const TSkinControlDescription kForm1SkinControls[19] = {
    Label("SeparatorShadow", 54, 23, 27, 32, ":", F::DigitShadow, true),
    Label("HoursShadow", 20, 23, 50, 32, "00", F::DigitShadow),
    Label("MinutesShadow", 70, 23, 50, 32, "00", F::DigitShadow),
    Label("HMSShadow", 20, 72, 136, 32, "00:00:00", F::DigitShadow),
    Label("Header", 16, 3, 160, 10, "", F::Header),
    Button("HoursButton", 16, 23, 39, 37, "", 0, 0, clNone, kButton, &TForm1::HoursButtonClick),
    Button("MinutesButton", 76, 23, 40, 37, "", 0, 0, clNone, kButton, &TForm1::MinutesButtonClick),
    Button("Switch", 145, 21, 37, 20, "Switch.bmp", 186, 20, clFuchsia, kSwitch, &TForm1::SwitchClick),
    Button("Up", 124, 19, 19, 23, "Up.bmp", 95, 23, clFuchsia, kButton, &TForm1::UpClick,
           &TForm1::UpMouseDown, &TForm1::UpMouseUp),
    Button("Down", 124, 42, 19, 23, "Down.bmp", 95, 23, clFuchsia, kButton, &TForm1::DownClick,
           &TForm1::DownMouseDown, &TForm1::DownMouseUp),
    Button("Minimize", 180, 4, 7, 7, "Minimize.bmp", 35, 7, clFuchsia, kButton, &TForm1::MinimizeClick),
    Button("Help", 145, 40, 36, 29, "Help.bmp", 180, 29, clFuchsia, kButton, &TForm1::HelpClick),
    Button("Menu", 4, 4, 8, 7, "Menu.bmp", 40, 7, clFuchsia, kButton, &TForm1::MenuClick),
    Label("Hours", 23, 26, 50, 32, "00", F::Digits),
    Label("Minutes", 73, 26, 50, 32, "00", F::Digits),
    Label("Separator", 57, 26, 27, 32, ":", F::Digits, true),
    Label("HMS", 23, 75, 136, 32, "00:00:00", F::Digits),
    Button("M2", 10, 45, 0, 0, "M2.bmp", 0, 0, clBlack, kSwitch, &TForm1::M2Click),
    Button("M1", 10, 38, 0, 0, "M1.bmp", 0, 0, clBlack, kSwitch, &TForm1::M1Click),
};

TFontDesc LabelFont(TLabelFont font) {
  TFontDesc desc;
  if (font == F::Header) {
    desc.Name = "MS Sans Serif";
    desc.Height = -11;
    desc.Color = clBlack;
    return desc;
  }
  // The program's own digit face, selected with the symbol character set it is encoded in.
  desc.Name = "it's";
  desc.Height = -29;
  desc.Charset = 2;
  desc.Color = font == F::Digits ? clWhite : clSilver;
  return desc;
}
