// The settings window as stored: a tool window centred on the screen, sized to its background picture;
// the about area over that picture, then the four option groups, each a tab panel and an options panel
// with their pictures and controls, in child order.
#include "SettingsWindowDescription.h"

#include "timer/resources/ResourceIds.h"
#include "timer/settings/SettingsWindow.h"

namespace {

// Character heights in pixels; every face in the Russian character set, as the window's own font.
constexpr int kRussian = 204;
TFontDesc Face(const char* name, int height, TFontStyles styles = 0, TColor color = SystemColor(8),
               int charset = kRussian) {
  return TFontDesc{.Name = name, .Height = -height, .Styles = styles, .Charset = charset, .Color = color};
}

const TFontDesc kWindow = Face("MS Sans Serif", 11);
// The about area's labels are grey.
const TFontDesc kVersion = Face("it's", 32, fsBold, clGray, 2);  // the program's own face, symbol-encoded
const TFontDesc kAuthor = Face("Courier New", 27, fsBold, clGray);
const TFontDesc kDot = Face("MS Sans Serif", 32, 0, clGray);
const TFontDesc kV = Face("Verdana", 24, 0, clGray);
const TFontDesc kProduct = Face("Arial", 37, fsBold, clGray);
const TFontDesc kMemory = Face("Comic Sans MS", 16, 0, clGray);
const TFontDesc kAddress = Face("Small Fonts", 9, fsBold, clGray);
const TFontDesc kOption = Face("Verdana", 11);
const TFontDesc kSmallOption = Face("Small Fonts", 9);
const TFontDesc kList = Face("Arial", 9);

const char kAlphaHint[] =
    "О п ц и и   а л ь ф а   с м е ш и в а н и я\r\n"
    "Р а б о т а ю т   в   W i n d o w s  2 0 0 0   и   в ы ш е";
const char kSkinHint[] = "В ы б о р   с к и н а";
const char kPowerOffHint[] = "О п ц и и   в ы к л ю ч е н и я   к о м п ь ю т е р а";
const char kOtherHint[] = "Д р у г и е   о п ц и и";

constexpr TColor kWhite = clWindow;
constexpr int kOptionsBevel = 2;

using Picture = TPictureRow<TSettingsWindow>;
using ShadowLabel = TShadowLabelRow<TSettingsWindow>;
using Label = TLabelRow<TSettingsWindow>;
using Panel = TPanelRow<TSettingsWindow>;
using Slider = TSliderRow<TSettingsWindow>;
using CheckBox = TCheckBoxRow<TSettingsWindow>;
using ListBox = TListBoxRow<TSettingsWindow>;

const TControlRow<TSettingsWindow> kControls[] = {
    // The about area.
    Picture{.Field = &TSettingsWindow::AboutBackground,
            .Place = {.Name = "AboutBackground", .Bounds = {0, 0, 640, 192}},
            .Picture = IDR_ABOUTBACKGROUND,
            .Stretch = true},
    ShadowLabel{.Field = &TSettingsWindow::ProductLabel,
                .Place = {.Name = "ProductLabel",
                          .Bounds = {7, 0, 400, 44},
                          .Caption = "Таймер Lumeva",
                          .Font = &kProduct}},
    Panel{.Field = &TSettingsWindow::AboutRule,
          .Place = {.Name = "AboutRule", .Bounds = {17, 36, 391, 5}},
          .Color = clGray,
          .BevelOuter = TPanelBevel::bvNone},
    Label{.Field = &TSettingsWindow::MemoryLabel,
          .Place = {.Name = "MemoryLabel",
                    .Bounds = {27, 42, 239, 23},
                    .Caption = "Доступная физическая память:",
                    .Font = &kMemory}},
    Label{.Field = &TSettingsWindow::MyMemoryLabel,
          .Place = {.Name = "MyMemoryLabel",
                    .Bounds = {29, 59, 422, 23},
                    .Caption = "У Меня                                                         261 616 Кб",
                    .Font = &kMemory}},
    Label{.Field = &TSettingsWindow::YourMemoryLabel,
          .Place = {.Name = "YourMemoryLabel",
                    .Bounds = {29, 72, 414, 23},
                    .Caption = "У Вас                                                              Не знаю",
                    .Font = &kMemory}},
    ShadowLabel{.Field = &TSettingsWindow::AuthorLabel,
                .Place = {.Name = "AuthorLabel",
                          .Bounds = {413, 2, 226, 31},
                          .Caption = "Проект Lumeva",
                          .Font = &kAuthor},
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{
        .Field = &TSettingsWindow::VersionPrefixLabel,
        .Place = {.Name = "VersionPrefixLabel", .Bounds = {422, 33, 16, 29}, .Caption = "v", .Font = &kV},
        .ShadowColor = clWhite,
        .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::VersionLabel,
                .Place = {.Name = "VersionLabel", .Bounds = {443, 28, 0, 0}, .Font = &kVersion},
                .AutoSize = true,
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{
        .Field = &TSettingsWindow::FirstDotLabel,
        .Place = {.Name = "FirstDotLabel", .Bounds = {529, 28, 11, 37}, .Caption = ".", .Font = &kDot},
        .ShadowColor = clWhite,
        .ShadowSize = 3},
    ShadowLabel{
        .Field = &TSettingsWindow::SecondDotLabel,
        .Place = {.Name = "SecondDotLabel", .Bounds = {585, 28, 11, 37}, .Caption = ".", .Font = &kDot},
        .ShadowColor = clWhite,
        .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::AddressLabel,
                .Place = {.Name = "AddressLabel",
                          .Bounds = {62, 136, 82, 11},
                          .Caption = "lumeva.example",
                          .Font = &kAddress},
                .ShadowSize = 0},

    // Alpha blending.
    Panel{.Field = &TSettingsWindow::AlphaTab,
          .Place = {.Name = "AlphaTab",
                    .Bounds = {0, 144, 26, 45},
                    .Hint = kAlphaHint,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .TabStop = true},
    Picture{.Field = &TSettingsWindow::AlphaTabArrow,
            .Place = {.Name = "AlphaTabArrow",
                      .Parent = &TSettingsWindow::AlphaTab,
                      .Bounds = {2, 10, 0, 0},
                      .Hint = kAlphaHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWRIGHT,
            .AutoSize = true,
            .Transparent = true},
    Panel{.Field = &TSettingsWindow::AlphaOptions,
          .Place = {.Name = "AlphaOptions",
                    .Bounds = {0, 144, 297, 45},
                    .Visible = false,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .BevelWidth = kOptionsBevel},
    Slider{.Field = &TSettingsWindow::OpacitySlider,
           .Place = {.Name = "OpacitySlider",
                     .Parent = &TSettingsWindow::AlphaOptions,
                     .Bounds = {-1, -4, 89, 35}},
           .Range = {.MinValue = 0, .MaxValue = 255, .Increment = 1, .Value = 127},
           .OnChange = &TSettingsWindow::OpacitySliderChange,
           .OnMouseWheelDown = &TSettingsWindow::OpacitySliderMouseWheelDown,
           .OnMouseWheelUp = &TSettingsWindow::OpacitySliderMouseWheelUp},
    Label{.Field = &TSettingsWindow::OpacityLabel,
          .Place = {.Name = "OpacityLabel",
                    .Parent = &TSettingsWindow::AlphaOptions,
                    .Bounds = {88, 4, 133, 13},
                    .Caption = "Степень прозрачности",
                    .Font = &kOption}},
    CheckBox{.Field = &TSettingsWindow::AlphaBlendBox,
             .Place = {.Name = "AlphaBlendBox",
                       .Parent = &TSettingsWindow::AlphaOptions,
                       .Bounds = {7, 26, 265, 15},
                       .Caption = "Альфа смешивание (прозрачность)",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::AlphaBlendBoxClick}},
    Picture{.Field = &TSettingsWindow::AlphaOptionsArrow,
            .Place = {.Name = "AlphaOptionsArrow",
                      .Parent = &TSettingsWindow::AlphaOptions,
                      .Bounds = {270, 10, 0, 0},
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWLEFT,
            .AutoSize = true,
            .Transparent = true},

    // Skin choice.
    Panel{.Field = &TSettingsWindow::SkinTab,
          .Place = {.Name = "SkinTab",
                    .Bounds = {0, 93, 26, 45},
                    .Hint = kSkinHint,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .TabStop = true},
    Picture{.Field = &TSettingsWindow::SkinTabArrow,
            .Place = {.Name = "SkinTabArrow",
                      .Parent = &TSettingsWindow::SkinTab,
                      .Bounds = {2, 10, 0, 0},
                      .Hint = kSkinHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWRIGHT,
            .AutoSize = true,
            .Transparent = true},
    Panel{.Field = &TSettingsWindow::SkinOptions,
          .Place = {.Name = "SkinOptions",
                    .Bounds = {0, 93, 186, 45},
                    .Visible = false,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .BevelWidth = kOptionsBevel},
    Label{.Field = &TSettingsWindow::SkinChoiceLabel,
          .Place = {.Name = "SkinChoiceLabel",
                    .Parent = &TSettingsWindow::SkinOptions,
                    .Bounds = {7, 9, 76, 13},
                    .Caption = "Выбор скина",
                    .Font = &kOption}},
    CheckBox{.Field = &TSettingsWindow::ReadSkinIniBox,
             .Place = {.Name = "ReadSkinIniBox",
                       .Parent = &TSettingsWindow::SkinOptions,
                       .Bounds = {88, 2, 77, 15},
                       .Caption = "Читать Skin.ini",
                       .Font = &kSmallOption,
                       .OnClick = &TSettingsWindow::ReadSkinIniBoxClick}},
    ListBox{.Field = &TSettingsWindow::SkinList,
            .Place = {.Name = "SkinList",
                      .Parent = &TSettingsWindow::SkinOptions,
                      .Bounds = {5, 25, 140, 16},
                      .Font = &kList,
                      .OnClick = &TSettingsWindow::SkinListClick},
            .ItemHeight = 12},
    Picture{.Field = &TSettingsWindow::SkinOptionsArrow,
            .Place = {.Name = "SkinOptionsArrow",
                      .Parent = &TSettingsWindow::SkinOptions,
                      .Bounds = {159, 11, 0, 0},
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWLEFT,
            .AutoSize = true,
            .Transparent = true},

    // Power-off options.
    Panel{.Field = &TSettingsWindow::PowerOffTab,
          .Place = {.Name = "PowerOffTab",
                    .Bounds = {614, 97, 26, 40},
                    .Hint = kPowerOffHint,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .TabStop = true},
    Picture{.Field = &TSettingsWindow::PowerOffTabArrow,
            .Place = {.Name = "PowerOffTabArrow",
                      .Parent = &TSettingsWindow::PowerOffTab,
                      .Bounds = {2, 8, 0, 0},
                      .Hint = kPowerOffHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWLEFT,
            .AutoSize = true,
            .Transparent = true},
    Panel{.Field = &TSettingsWindow::PowerOffOptions,
          .Place = {.Name = "PowerOffOptions",
                    .Bounds = {235, 97, 405, 41},
                    .Visible = false,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .BevelWidth = kOptionsBevel},
    CheckBox{.Field = &TSettingsWindow::PowerOffBox,
             .Place = {.Name = "PowerOffBox",
                       .Parent = &TSettingsWindow::PowerOffOptions,
                       .Bounds = {7, 5, 266, 15},
                       .Caption = "Выключение ПЭВМ по истечении времени",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::PowerOffBoxClick}},
    CheckBox{.Field = &TSettingsWindow::LightShutdownBox,
             .Place = {.Name = "LightShutdownBox",
                       .Parent = &TSettingsWindow::PowerOffOptions,
                       .Bounds = {7, 22, 367, 15},
                       .Caption = "Не завершать работу Windows при несохранённых данных",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::LightShutdownBoxClick}},
    Picture{.Field = &TSettingsWindow::PowerOffOptionsArrow,
            .Place = {.Name = "PowerOffOptionsArrow",
                      .Parent = &TSettingsWindow::PowerOffOptions,
                      .Bounds = {380, 8, 0, 0},
                      .Hint = kPowerOffHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWRIGHT,
            .AutoSize = true,
            .Transparent = true},

    // Other options.
    Panel{.Field = &TSettingsWindow::OtherTab,
          .Place = {.Name = "OtherTab",
                    .Bounds = {614, 143, 26, 40},
                    .Hint = kOtherHint,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .TabStop = true},
    Picture{.Field = &TSettingsWindow::OtherTabArrow,
            .Place = {.Name = "OtherTabArrow",
                      .Parent = &TSettingsWindow::OtherTab,
                      .Bounds = {2, 8, 0, 0},
                      .Hint = kOtherHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWLEFT,
            .AutoSize = true,
            .Transparent = true},
    Panel{.Field = &TSettingsWindow::OtherOptions,
          .Place = {.Name = "OtherOptions",
                    .Bounds = {352, 143, 288, 41},
                    .Visible = false,
                    .OnClick = &TSettingsWindow::FoldOutClick},
          .Color = kWhite,
          .BevelWidth = kOptionsBevel},
    CheckBox{.Field = &TSettingsWindow::AutorunBox,
             .Place = {.Name = "AutorunBox",
                       .Parent = &TSettingsWindow::OtherOptions,
                       .Bounds = {7, 5, 252, 15},
                       .Caption = "Запускать программу вместе с Windows",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::AutorunBoxClick}},
    CheckBox{.Field = &TSettingsWindow::TimerModeBox,
             .Place = {.Name = "TimerModeBox",
                       .Parent = &TSettingsWindow::OtherOptions,
                       .Bounds = {7, 22, 133, 15},
                       .Caption = "Режим \"Таймер\"",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::TimerModeBoxClick}},
    Picture{.Field = &TSettingsWindow::OtherOptionsArrow,
            .Place = {.Name = "OtherOptionsArrow",
                      .Parent = &TSettingsWindow::OtherOptions,
                      .Bounds = {263, 8, 0, 0},
                      .Hint = kOtherHint,
                      .OnClick = &TSettingsWindow::FoldOutClick},
            .Picture = IDR_ARROWRIGHT,
            .AutoSize = true,
            .Transparent = true},
};

}  // namespace

const TFormDescription<TSettingsWindow> kSettingsWindowDescription{
    .Name = "Form2",
    .Caption = "О   \" Т а й м е р е \"  v s  Н а с т р о й к и",
    .BorderStyle = TFormBorderStyle::bsSizeToolWin,
    .ClientWidth = 640,
    .ClientHeight = 192,
    .Centred = true,
    .AutoSize = true,
    .DialogKeys = true,
    .Font = &kWindow,
    .Controls = kControls,
    .OnActivate = &TSettingsWindow::FormActivate,
    .OnClose = &TSettingsWindow::FormClose,
};
