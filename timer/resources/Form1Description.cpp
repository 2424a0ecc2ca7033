// The main window as stored: placement, and the nineteen skin controls in painting order.
#include "Form1Description.h"

#include "timer/Unit1.h"

namespace {

using K = TSkinControlKind;
using F = TLabelFont;
constexpr auto kButton = TVsButtonStyle::bsButton;
constexpr auto kSwitch = TVsButtonStyle::bsSwitch;

// The field is a pointer to a member of TForm1, not to an object, so a row can be built before the
// form exists. Kind and LabelField must agree; the button's own fields keep what d{} gives them.
TSkinControlDescription Label(const char* name, TVsLabel* TForm1::*field, int left, int top, int width,
                              int height, const char* caption, TLabelFont font, bool autoSize = false) {
  TSkinControlDescription d{};
  d.Kind = K::Label, d.Name = name, d.LabelField = field;
  d.Left = left, d.Top = top, d.Width = width, d.Height = height;
  d.Caption = caption, d.Font = font, d.AutoSize = autoSize;
  return d;
}

// The clip is separate from the control's size: Up is 19 by 23 on the skin with a clip of 95 by
// 23. The mouse handlers default to null, as only Up and Down need more than a click.
TSkinControlDescription Button(const char* name, TVsButton* TForm1::*field, int left, int top, int width,
                               int height, const char* graphic, int clipWidth, int clipHeight, TColor mask,
                               TVsButtonStyle style, TForm1Click onClick, TForm1Mouse onMouseDown = nullptr,
                               TForm1Mouse onMouseUp = nullptr) {
  TSkinControlDescription d{};
  d.Kind = K::Button, d.Name = name, d.ButtonField = field;
  d.Left = left, d.Top = top, d.Width = width, d.Height = height;
  d.GraphicName = graphic, d.ClipWidth = clipWidth, d.ClipHeight = clipHeight, d.MaskColor = mask,
  d.Style = style;
  d.OnClick = onClick, d.OnMouseDown = onMouseDown, d.OnMouseUp = onMouseUp;
  return d;
}

}  // namespace

const TForm1Properties kForm1Properties{"Таймер Lumeva", 376, 179, 396, 199};

// Later rows paint over earlier ones, so each shadow must stand before its digits, and the digits
// after the HoursButton and MinutesButton they overlap. A shadow lies 3 to the left of and 3 above
// its digits (HoursShadow at 20, 23 for Hours at 23, 26), so the two rows move together. The bound
// must match the rows: one row more does not compile, one fewer leaves an empty last element.
const TSkinControlDescription kForm1SkinControls[19] = {
    Label("SeparatorShadow", &TForm1::SeparatorShadow, 54, 23, 27, 32, ":", F::DigitShadow, true),
    Label("HoursShadow", &TForm1::HoursShadow, 20, 23, 50, 32, "00", F::DigitShadow),
    Label("MinutesShadow", &TForm1::MinutesShadow, 70, 23, 50, 32, "00", F::DigitShadow),
    Label("HMSShadow", &TForm1::HMSShadow, 20, 72, 136, 32, "00:00:00", F::DigitShadow),
    Label("Header", &TForm1::Header, 16, 3, 160, 10, "", F::Header),
    Button("HoursButton", &TForm1::HoursButton, 16, 23, 39, 37, "", 0, 0, clNone, kButton,
           &TForm1::HoursButtonClick),
    Button("MinutesButton", &TForm1::MinutesButton, 76, 23, 40, 37, "", 0, 0, clNone, kButton,
           &TForm1::MinutesButtonClick),
    Button("Switch", &TForm1::Switch, 145, 21, 37, 20, "Switch.bmp", 186, 20, clFuchsia, kSwitch,
           &TForm1::SwitchClick),
    Button("Up", &TForm1::Up, 124, 19, 19, 23, "Up.bmp", 95, 23, clFuchsia, kButton, &TForm1::UpClick,
           &TForm1::UpMouseDown, &TForm1::UpMouseUp),
    Button("Down", &TForm1::Down, 124, 42, 19, 23, "Down.bmp", 95, 23, clFuchsia, kButton, &TForm1::DownClick,
           &TForm1::DownMouseDown, &TForm1::DownMouseUp),
    Button("Minimize", &TForm1::Minimize, 180, 4, 7, 7, "Minimize.bmp", 35, 7, clFuchsia, kButton,
           &TForm1::MinimizeClick),
    Button("Help", &TForm1::Help, 145, 40, 36, 29, "Help.bmp", 180, 29, clFuchsia, kButton,
           &TForm1::HelpClick),
    Button("Menu", &TForm1::Menu, 4, 4, 8, 7, "Menu.bmp", 40, 7, clFuchsia, kButton, &TForm1::MenuClick),
    Label("Hours", &TForm1::Hours, 23, 26, 50, 32, "00", F::Digits),
    Label("Minutes", &TForm1::Minutes, 73, 26, 50, 32, "00", F::Digits),
    Label("Separator", &TForm1::Separator, 57, 26, 27, 32, ":", F::Digits, true),
    Label("HMS", &TForm1::HMS, 23, 75, 136, 32, "00:00:00", F::Digits),
    Button("M2", &TForm1::M2, 10, 45, 0, 0, "M2.bmp", 0, 0, clBlack, kSwitch, &TForm1::M2Click),
    Button("M1", &TForm1::M1, 10, 38, 0, 0, "M1.bmp", 0, 0, clBlack, kSwitch, &TForm1::M1Click),
};

// The leading spaces in three captions belong to the text itself.
const TMenuItemDescription kPopupMenu1Items[4] = {
    {"N2", &TForm1::N2, "О \"Таймере\" vs Настройки", true, &TForm1::N2Click},
    {"ShowMainForm1", &TForm1::ShowMainForm1, "      Восстановить окно", false, &TForm1::ShowMainForm1Click},
    {"HideMainForm1", &TForm1::HideMainForm1, "           Скрыть окно", false, &TForm1::HideMainForm1Click},
    {"N1", &TForm1::N1, "                Выход", true, &TForm1::N1Click},
};

TFontDesc LabelFont(TLabelFont font) {
  TFontDesc desc;
  if (font == F::Header) {
    desc.Name = "MS Sans Serif";
    // Negative as in a Windows LOGFONT: the character height without internal leading. 8 points at
    // 96 dpi give 8 * 96 / 72 = 10.67, rounded to 11.
    desc.Height = -11;
    desc.Color = clBlack;
    return desc;
  }
  // The program's own digit face, selected with the symbol character set it is encoded in.
  desc.Name = "it's";
  // Digits and shadows share face and height, so that their shapes coincide; 22 points at 96 dpi
  // give 29.33, rounded to 29.
  desc.Height = -29;
  desc.Charset = 2;
  // Whatever is neither Header nor Digits ends up silver.
  desc.Color = font == F::Digits ? clWhite : clSilver;
  return desc;
}
