// The main window as stored: placement, and the nineteen skin controls in painting order.
#include "MainWindowDescription.h"

#include "timer/forms/WindowClasses.h"
#include "timer/main/MainWindow.h"

namespace {

// Turns the main window into constant data: fonts, then a table of skin controls, then a table of
// messages, all gathered in one form description that other code reaches by name. The rows hold
// pointers to members of the window class, so they say where a control is kept and which handler
// it calls before any window exists. Names and pictures come from the separate skin list, which is
// matched to the rows by position, so the two lists must grow, shrink and be reordered together.
constexpr auto kButton = TVsButtonStyle::bsButton;
constexpr auto kSwitch = TVsButtonStyle::bsSwitch;

// The program's own digit face, selected with the symbol character set it is encoded in.
const TFontDesc kDigits{.Name = "it's", .Height = -29, .Charset = 2, .Color = clWhite};
// Must match the digit font in face, height and character set and differ in colour alone, or the
// shadow loses the shape of the digits drawn over it.
const TFontDesc kDigitShadows{.Name = "it's", .Height = -29, .Charset = 2, .Color = clSilver};
const TFontDesc kHeader{.Name = "MS Sans Serif", .Height = -11, .Color = clBlack};

using TRow = TSkinControlRow<TMainWindow>;
// Shadows come first, then the buttons, then the digits that overlap them, so the digits paint
// over both. Each shadow lies 3 pixels left of and above its digits: Hours at 23, 26 has its
// shadow at 20, 23. ClipWidth is five times the width for Up (95 for 19) and Minimize (35 for 7),
// while Switch has 186 for 37, one more than that. The last two rows pair by position with skin
// entries whose names differ from the members'.
const TRow kSkinControls[] = {
    {.Label = &TMainWindow::SeparatorShadow,
     .Bounds = {54, 23, 27, 32},
     .Caption = ":",
     .Font = &kDigitShadows,
     .AutoSize = true},
    {.Label = &TMainWindow::HoursShadow, .Bounds = {20, 23, 50, 32}, .Caption = "00", .Font = &kDigitShadows},
    {.Label = &TMainWindow::MinutesShadow,
     .Bounds = {70, 23, 50, 32},
     .Caption = "00",
     .Font = &kDigitShadows},
    {.Label = &TMainWindow::HMSShadow,
     .Bounds = {20, 72, 136, 32},
     .Caption = "00:00:00",
     .Font = &kDigitShadows},
    {.Label = &TMainWindow::Header, .Bounds = {16, 3, 160, 10}, .Caption = "", .Font = &kHeader},
    {.Button = &TMainWindow::HoursButton,
     .Bounds = {16, 23, 39, 37},
     .Style = kButton,
     .OnClick = &TMainWindow::HoursButtonClick},
    {.Button = &TMainWindow::MinutesButton,
     .Bounds = {76, 23, 40, 37},
     .Style = kButton,
     .OnClick = &TMainWindow::MinutesButtonClick},
    {.Button = &TMainWindow::Switch,
     .Bounds = {145, 21, 37, 20},
     .ClipWidth = 186,
     .ClipHeight = 20,
     .MaskColor = clFuchsia,
     .Style = kSwitch,
     .OnClick = &TMainWindow::SwitchClick},
    {.Button = &TMainWindow::Up,
     .Bounds = {124, 19, 19, 23},
     .ClipWidth = 95,
     .ClipHeight = 23,
     .MaskColor = clFuchsia,
     .Style = kButton,
     .OnClick = &TMainWindow::UpClick,
     .OnMouseDown = &TMainWindow::UpMouseDown,
     .OnMouseUp = &TMainWindow::UpMouseUp},
    {.Button = &TMainWindow::Down,
     .Bounds = {124, 42, 19, 23},
     .ClipWidth = 95,
     .ClipHeight = 23,
     .MaskColor = clFuchsia,
     .Style = kButton,
     .OnClick = &TMainWindow::DownClick,
     .OnMouseDown = &TMainWindow::DownMouseDown,
     .OnMouseUp = &TMainWindow::DownMouseUp},
    {.Button = &TMainWindow::Minimize,
     .Bounds = {180, 4, 7, 7},
     .ClipWidth = 35,
     .ClipHeight = 7,
     .MaskColor = clFuchsia,
     .Style = kButton,
     .OnClick = &TMainWindow::MinimizeClick},
    {.Button = &TMainWindow::Help,
     .Bounds = {145, 40, 36, 29},
     .ClipWidth = 180,
     .ClipHeight = 29,
     .MaskColor = clFuchsia,
     .Style = kButton,
     .OnClick = &TMainWindow::HelpClick},
    {.Button = &TMainWindow::Menu,
     .Bounds = {4, 4, 8, 7},
     .ClipWidth = 40,
     .ClipHeight = 7,
     .MaskColor = clFuchsia,
     .Style = kButton,
     .OnClick = &TMainWindow::MenuClick},
    {.Label = &TMainWindow::Hours, .Bounds = {23, 26, 50, 32}, .Caption = "00", .Font = &kDigits},
    {.Label = &TMainWindow::Minutes, .Bounds = {73, 26, 50, 32}, .Caption = "00", .Font = &kDigits},
    {.Label = &TMainWindow::Separator,
     .Bounds = {57, 26, 27, 32},
     .Caption = ":",
     .Font = &kDigits,
     .AutoSize = true},
    {.Label = &TMainWindow::HMS, .Bounds = {23, 75, 136, 32}, .Caption = "00:00:00", .Font = &kDigits},
    {.Button = &TMainWindow::TimerModeSwitch,
     .Bounds = {10, 45, 0, 0},
     .MaskColor = clBlack,
     .Style = kSwitch,
     .OnClick = &TMainWindow::TimerModeSwitchClick},
    {.Button = &TMainWindow::PowerOffSwitch,
     .Bounds = {10, 38, 0, 0},
     .MaskColor = clBlack,
     .Style = kSwitch,
     .OnClick = &TMainWindow::PowerOffSwitchClick},
};

// A key released after the focus has moved sends its WM_KEYUP to another window, so WM_KILLFOCUS
// can be the last this window hears of a held key.
const TMessageRow<TMainWindow> kMessages[] = {
    {.Message = WM_CLOSE, .Handler = &TMainWindow::WMClose},
    {.Message = WM_KEYDOWN, .Handler = &TMainWindow::WMKeyDown},
    {.Message = WM_KEYUP, .Handler = &TMainWindow::WMKeyUp},
    {.Message = WM_KILLFOCUS, .Handler = &TMainWindow::WMKillFocus},
};

// The names and pictures are those of the skin's list, in the same order.
static_assert(sizeof(kSkinControls) / sizeof(kSkinControls[0]) ==
              sizeof(kMainSkinControls) / sizeof(kMainSkinControls[0]));

}  // namespace

// A const at namespace scope is private to its file by default; the extern declaration in the
// included header is what makes this one visible elsewhere. SkinEntries and SkinControls belong
// together row by row, and the assertion above compares their lengths, not their order.
const TFormDescription<TMainWindow> kMainWindowDescription{
    .Name = "Form1",
    .BorderStyle = TFormBorderStyle::bsNone,
    .FormStyle = TFormStyle::fsStayOnTop,
    .Left = 376,
    .Top = 179,
    .ClientWidth = 396,
    .ClientHeight = 199,
    .ShowInTaskbar = false,  // a tray program
    .WindowClassName = kMainWindowClassName,
    .AlphaBlendValue = 0,  // once alpha blending is on, invisible until faded in
    .Skin = &TMainWindow::Skin,
    .SkinGraphicName = kMainSurfacePicture,
    .SkinEntries = kMainSkinControls,
    .SkinControls = kSkinControls,
    .Messages = kMessages,
    .OnActivate = &TMainWindow::FormActivate,
    .OnClose = &TMainWindow::FormClose,
    .OnCloseQuery = &TMainWindow::FormCloseQuery,
};
