// The settings window built in process beside the main window, driven by real mouse and wheel messages:
// its description, the fold-out groups, activation, every option's handler and the autorun value.
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <ranges>
#include <thread>

#include "GroupLayout.h"
#include "MainWindowFixture.h"
#include "ScreenUser.h"
#include "framework/win/ZipExtractor.h"
#include "framework/win/tests/RectEquality.h"
#include "product/Product.h"
#include "timer/power/win/EndActions.h"
#include "timer/settings/Autorun.h"
#include "timer/settings/EndActionOptions.h"
#include "timer/settings/SkinChoice.h"

namespace {

// Drives one settings window by messages and direct handler calls, then reads the outcome from the
// control itself, the main window beside it, the settings file through Setting and the registry
// through RunValue. SettingsWindowTest clears the autorun values around a test and keeps the
// window in settings; EndActionOptionsTest builds on it with the window shown and the power-off
// group open. Tables hold pointers to members, which name controls before a window exists, and the
// tests join them to settings. What the window fixes while it is built, such as its skin list and
// disabled choices, needs RebuildSettingsWindow after a change; what it takes from the file needs
// an activation.
const wchar_t kRunPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The autorun value under a root, or "" when it is absent.
std::wstring RunValue(HKEY root) {
  // The size passed in is in bytes, not characters. RegGetValueW ends a string with a null itself,
  // so data can be returned as it stands.
  wchar_t data[1024] = L"";
  DWORD bytes = sizeof(data);
  // A value of another type, or one too long for the buffer, fails here as well and so reads the
  // same as an absent one.
  if (RegGetValueW(root, kRunPath, L"Timer", RRF_RT_REG_SZ, nullptr, data, &bytes) != ERROR_SUCCESS)
    return L"";
  return data;
}

void SetRunValue(HKEY root, const std::wstring& value) {
  // REG_SZ data is counted in bytes with its closing null: a value of two characters takes (2 + 1)
  // * 2 = 6 bytes.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  // RegSetKeyValueW creates the key when it is missing. The assertion leaves this helper, not the
  // test that called it, so after a failed write the test goes on and fails at its own checks.
  ASSERT_EQ(RegSetKeyValueW(root, kRunPath, L"Timer", REG_SZ, value.c_str(), bytes), ERROR_SUCCESS);
}

// The result is dropped because the value is often absent, which is no failure here.
void RemoveRunValue(HKEY root) { (void)RegDeleteKeyValueW(root, kRunPath, L"Timer"); }

// A small file at a path given in UTF-8.
void MakeFile(const std::string& path) {
  // The stream is a temporary, so the file is written and closed at the end of this statement and
  // can be listed or deleted straight after. Going through UTF-16 keeps names that the ANSI code
  // page lacks. The content is no archive: the skin list is expected to go by name.
  std::ofstream(std::filesystem::path(Utf8ToWide(path))) << "not really a zip";
}

// Base of the window tests. The registry values lie outside the program and would outlive a test,
// so both roots are cleared before it and after it.
class SettingsWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // A value left by an interrupted run would be found at activation and check the autorun box,
    // which FirstActivationWithDefaults expects unchecked.
    RemoveRunValue(HKEY_LOCAL_MACHINE);
    RemoveRunValue(HKEY_CURRENT_USER);
    MainWindowFixture::SetUp();
    settings = SettingsWindow();
  }
  void TearDown() override {
    // The windows go first and the values last, so that whatever was written up to the end of the
    // teardown is removed too.
    MainWindowFixture::TearDown();
    RemoveRunValue(HKEY_LOCAL_MACHINE);
    RemoveRunValue(HKEY_CURRENT_USER);
  }

  // A new settings window, as a new start of the program builds it after the main window.
  void RebuildSettingsWindow() {
    // The pointer is fetched again because the program now holds a newly made window. Control
    // pointers taken from settings before this call must not be used after it; the member pointers
    // in the tables stay good.
    program->MakeSettingsWindow();
    settings = SettingsWindow();
  }

  // Finds a component by its stored name, with nullptr for none. The callers put the result
  // through dynamic_cast, which passes a null on, so their one ASSERT_NE catches both a missing
  // component and one of the wrong type.
  TComponent* Component(const std::string& name) const {
    for (TComponent* c : settings->Components())
      if (c->Name == name) return c;
    return nullptr;
  }
  // A left click at a point of a control's window, as the mouse makes it.
  static void ClickOn(TWinControl* control, int x, int y) {
    // The messages are sent, not posted: when ClickOn returns, the handlers have run and their
    // effects can be checked. The coordinates count from the control's own client area. No real
    // pointer moves, so a window that is covered or not shown receives the click too.
    HWND window = control->Handle();
    (void)SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    (void)SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    (void)SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  // Clicks a control the way the user does: on its window, or on the window of the panel it lies on.
  static void ClickControl(TControl* control) {
    // A control without a window cannot receive messages, so its click goes to the parent, at the
    // control's middle in the parent's coordinates. SkinChoiceLabel at {7, 9, 83, 22} is 76 by 13,
    // so SkinOptions is clicked at (7 + 38, 9 + 6) = (45, 15).
    if (control->IsWindowed())
      ClickOn(static_cast<TWinControl*>(control), 3, 3);
    else
      ClickOn(control->Parent(), control->Left() + control->Width() / 2,
              control->Top() + control->Height() / 2);
  }
  // Runs the activation without showing the window or taking the focus from another one.
  void Activate() { (void)SendMessageW(settings->Handle(), WM_ACTIVATE, WA_ACTIVE, 0); }
  // Positive notches turn towards the user, which Windows reports as a negative delta, and they
  // raise the slider's value. All notches travel in one message: Wheel(40) sends -4800. The delta
  // is a signed 16-bit word, so at most 273 notches fit, enough for the slider's range of 255.
  void Wheel(int notches) {
    (void)SendMessageW(settings->OpacitySlider->Handle(), WM_MOUSEWHEEL,
                       MAKEWPARAM(0, -WHEEL_DELTA * notches), MAKELPARAM(0, 0));
  }
  std::string Setting(const char* section, const char* key) {
    // The file is opened anew at each call, so the answer is what the program has stored and not
    // what a control shows. The default "absent" tells a missing key from one stored empty.
    TIniFile file(kSettingsFileName);
    return file.ReadString(section, key, "absent");
  }

  TSettingsWindow* settings = nullptr;
};

// ---- The description ----

TEST_F(SettingsWindowTest, ToolWindowOfTheBackgroundsSizeWithItsCaption) {
  // Shown through the tray menu's handler, so that the sizes below are those of a window on the
  // screen.
  trayMenu->SettingsItemClick(nullptr);
  EXPECT_EQ(settings->Caption(), "О   \" Т а й м е р е \"  v s  Н а с т р о й к и");
  // The caption is held in UTF-8, where a Cyrillic letter takes two bytes; converted to UTF-16,
  // each letter and space here counts as one.
  EXPECT_EQ(Utf8ToWide(settings->Caption()).size(), 45u);
  EXPECT_EQ(settings->BorderStyle(), TFormBorderStyle::bsSizeToolWin);
  EXPECT_TRUE(GetWindowLongPtrW(settings->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  RECT client;
  GetClientRect(settings->Handle(), &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 192);
  EXPECT_EQ(settings->Font().Desc().Name, "MS Sans Serif");
  EXPECT_EQ(settings->Font().Desc().Charset, 204);
  // The user cannot change the size: the edges do not size, and a sizing attempt keeps it.
  RECT window;
  // WM_NCHITTEST takes screen coordinates, and a window rectangle's right and bottom lie just
  // outside the window, so the corner pixel is one less on both. HTBORDER there means an edge that
  // cannot be dragged, where a sizeable window would answer HTBOTTOMRIGHT.
  GetWindowRect(settings->Handle(), &window);
  EXPECT_EQ(
      SendMessageW(settings->Handle(), WM_NCHITTEST, 0, MAKELPARAM(window.right - 1, window.bottom - 1)),
      HTBORDER);
  // The structure starts zeroed, so a size found in it was filled in by the answer. A largest
  // width and a smallest height equal to the present ones leave no room for sizing in those
  // directions.
  MINMAXINFO limits{};
  (void)SendMessageW(settings->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMaxTrackSize.x, window.right - window.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, window.bottom - window.top);
}

TEST_F(SettingsWindowTest, FirstShownCentredOnTheDesktop) {
  settings->Handle();  // placed when its window is made, at its display scale's size
  EXPECT_EQ(settings->Left(), (GetSystemMetrics(SM_CXSCREEN) - settings->Width()) / 2);
  EXPECT_EQ(settings->Top(), (GetSystemMetrics(SM_CYSCREEN) - settings->Height()) / 2);
}

// Checks the stored texts, places and fonts of the fixed area. A row gives a label's width and
// height, which are added to its corner for the comparison, and a positive font height, compared
// as negative: a font description uses the negative form for the height of the characters without
// the line's inner spacing.
TEST_F(SettingsWindowTest, AboutAreaPositionsTextsAndLooks) {
  struct Row {
    const char* name;
    int left, top, width, height;
    std::string caption;
    const char* face;
    int fontHeight;
    bool bold;
    // Zero or more means a TRxLabel with a shadow of that size. The colour goes with the size:
    // clBtnHighlight at 1, clWhite above it, and not checked at 0, where there is no shadow to
    // colour.
    int shadow;  // -1: a plain label
  } rows[] = {
      {"AuthorLabel", 413, 2, 227, 35, "Проект Lumeva", "Courier New", 27, true, 3},
      {"FirstDotLabel", 525, 28, 11, 37, ".", "MS Sans Serif", 32, false, 3},
      {"SecondDotLabel", 581, 28, 11, 37, ".", "MS Sans Serif", 32, false, 3},
      {"VersionPrefixLabel", 418, 33, 17, 29, "v", "Verdana", 24, false, 3},
      {"ProductLabel", 7, 0, 400, 44, "Таймер Lumeva", "Arial", 37, true, 1},
      {"MemoryLabel", 27, 42, 239, 23, "Доступная физическая память:", "Comic Sans MS", 16, false, -1},
      {"MyMemoryLabel", 29, 59, 422, 23, "У Меня" + std::string(57, ' ') + "261 616 Кб", "Comic Sans MS", 16,
       false, -1},
      {"YourMemoryLabel", 29, 72, 414, 23, "У Вас" + std::string(62, ' ') + "Не знаю", "Comic Sans MS", 16,
       false, -1},
      {"AddressLabel", 62, 136, 82, 11, "lumeva.example", "Small Fonts", 9, true, 0},
      // The product's one version number, below the date.
      {"ProductVersionLabel", 446, 70, 160, 23, std::string("Версия ") + kProductVersion, "Comic Sans MS", 16,
       false, -1},
  };
  for (const Row& r : rows) {
    auto* label = dynamic_cast<TLabel*>(Component(r.name));
    ASSERT_NE(label, nullptr) << r.name;
    EXPECT_EQ(label->Parent(), settings) << r.name;
    EXPECT_EQ(label->BoundsRect(), (RECT{r.left, r.top, r.left + r.width, r.top + r.height})) << r.name;
    EXPECT_EQ(label->Caption(), r.caption) << r.name;
    EXPECT_EQ(label->Font().Desc().Name, r.face) << r.name;
    EXPECT_EQ(label->Font().Desc().Height, -r.fontHeight) << r.name;
    EXPECT_EQ((label->Font().Desc().Styles & fsBold) != 0, r.bold) << r.name;
    EXPECT_EQ(label->Font().Color(), clGray) << r.name;
    // This cast tells the two kinds of label apart. A row with -1 must yield null here, so a
    // shadowed label in the place of a plain one fails as well.
    auto* shadowed = dynamic_cast<TRxLabel*>(label);
    EXPECT_EQ(shadowed != nullptr, r.shadow >= 0) << r.name;
    if (shadowed) {
      EXPECT_EQ(shadowed->ShadowSize(), r.shadow) << r.name;
      if (r.shadow > 0) {
        EXPECT_EQ(shadowed->ShadowColor(), r.shadow == 1 ? clBtnHighlight : clWhite) << r.name;
      }
    }
  }
  // The version: "v" and the date, sized to its text in the program's own face.
  EXPECT_EQ(settings->VersionLabel->Caption(), "2004 08 20");
  EXPECT_EQ(settings->VersionLabel->Font().Desc().Name, "it's");
  EXPECT_EQ(settings->VersionLabel->ShadowSize(), 3);
  // The label sizes itself to its text, so its width depends on the font that draws it. The test
  // asks only for more than the shadow's 3 pixels, while the left edge is fixed.
  EXPECT_GT(settings->VersionLabel->Width(), 3);
  EXPECT_EQ(settings->VersionLabel->Left(), 439);
  // The background stretched under everything, and the grey bar under the product name.
  EXPECT_EQ(settings->Controls().front(), settings->AboutBackground);
  EXPECT_EQ(settings->AboutBackground->BoundsRect(), (RECT{0, 0, 640, 192}));
  EXPECT_TRUE(settings->AboutBackground->Stretch());
  // The picture is 408 wide and the image 640, so without stretching the right part of the window
  // would have no background.
  EXPECT_EQ(settings->AboutBackground->Picture().Width(), 408);
  EXPECT_EQ(settings->AboutRule->BoundsRect(), (RECT{17, 36, 408, 41}));
  EXPECT_EQ(settings->AboutRule->BevelOuter(), TPanelBevel::bvNone);
  EXPECT_EQ(settings->AboutRule->Color, clGray);
}

// One fold-out group: a narrow tab shown while it is folded, and an options panel shown in its
// place while it is open. The bounds of both count from the window's client area, an arrow's point
// from the panel that holds it. Pointers to members allow a constant table that serves any window
// built later.
struct Group {
  TPanel* TSettingsWindow::*tab;
  RECT tabBounds;
  TImage* TSettingsWindow::*tabArrow;
  POINT tabArrowAt;
  TPanel* TSettingsWindow::*options;
  RECT optionsBounds;
  TImage* TSettingsWindow::*optionsArrow;
  POINT optionsArrowAt;
  const char* hint;
  // When false, the arrow on the open panel must have an empty hint; the tab and the tab's arrow
  // carry the hint in either case.
  bool optionsArrowHasHint;
};

// The order matters to GroupsOpenAtOnceWithoutOverlapping, which clicks the tabs in turn and
// expects the notification's group, opened after the power-off group, to have folded it. The
// hotkeys' group is not in this table, so the loops over it leave that group out.
const Group kGroups[] = {
    {&TSettingsWindow::AlphaTab,
     {0, 144, 26, 189},
     &TSettingsWindow::AlphaTabArrow,
     {2, 10},
     &TSettingsWindow::AlphaOptions,
     {0, 144, 297, 189},
     &TSettingsWindow::AlphaOptionsArrow,
     {270, 10},
     "О п ц и и   а л ь ф а   с м е ш и в а н и я\r\nР а б о т а ю т   в   W i n d o w s  2 0 0 0   и   в ы "
     "ш е",
     false},
    {&TSettingsWindow::SkinTab,
     {0, 93, 26, 138},
     &TSettingsWindow::SkinTabArrow,
     {2, 10},
     &TSettingsWindow::SkinOptions,
     {0, 93, 186, 138},
     &TSettingsWindow::SkinOptionsArrow,
     {159, 11},
     "В ы б о р   с к и н а",
     false},
    {&TSettingsWindow::PowerOffTab,
     {614, 97, 640, 137},
     &TSettingsWindow::PowerOffTabArrow,
     {2, 8},
     &TSettingsWindow::PowerOffOptions,
     {235, 0, 640, 138},
     &TSettingsWindow::PowerOffOptionsArrow,
     {380, 8},
     "О п ц и и   в ы к л ю ч е н и я   к о м п ь ю т е р а",
     true},
    {&TSettingsWindow::OtherTab,
     {614, 143, 640, 183},
     &TSettingsWindow::OtherTabArrow,
     {2, 8},
     &TSettingsWindow::OtherOptions,
     {297, 139, 640, 184},
     &TSettingsWindow::OtherOptionsArrow,
     {318, 10},
     "Д р у г и е   о п ц и и",
     true},
    {&TSettingsWindow::PresetsTab,
     {0, 46, 26, 91},
     &TSettingsWindow::PresetsTabArrow,
     {2, 10},
     &TSettingsWindow::PresetsOptions,
     {0, 0, 235, 92},
     &TSettingsWindow::PresetsOptionsArrow,
     {208, 65},
     "З а г о т о в к и",
     false},
    {&TSettingsWindow::NotifyTab,
     {614, 66, 640, 95},
     &TSettingsWindow::NotifyTabArrow,
     {2, 2},
     &TSettingsWindow::NotifyOptions,
     {235, 30, 640, 95},
     &TSettingsWindow::NotifyOptionsArrow,
     {380, 20},
     "З в у к   и   у в е д о м л е н и я",
     true},
};

// A newly built window has these groups folded: the tab shown and the options hidden. The arrows
// are 23 by 25, so AlphaTabArrow at {2, 10} must fill {2, 10, 25, 35} of its tab.
TEST_F(SettingsWindowTest, GroupsArePlacedAndHintedAsDescribed) {
  for (const Group& g : kGroups) {
    TPanel* tab = settings->*g.tab;
    TPanel* options = settings->*g.options;
    TImage* tabArrow = settings->*g.tabArrow;
    TImage* optionsArrow = settings->*g.optionsArrow;
    EXPECT_EQ(tab->BoundsRect(), g.tabBounds) << tab->Name;
    EXPECT_EQ(options->BoundsRect(), g.optionsBounds) << options->Name;
    EXPECT_TRUE(tab->Visible()) << tab->Name;
    EXPECT_FALSE(options->Visible()) << options->Name;
    EXPECT_EQ(tab->Color, clWindow);
    EXPECT_EQ(options->Color, clWindow);
    EXPECT_EQ(tab->BevelWidth(), 1) << tab->Name;
    EXPECT_EQ(options->BevelWidth(), 2) << options->Name;
    EXPECT_EQ(tabArrow->Parent(), tab);
    EXPECT_EQ(optionsArrow->Parent(), options);
    EXPECT_EQ(tabArrow->BoundsRect(),
              (RECT{g.tabArrowAt.x, g.tabArrowAt.y, g.tabArrowAt.x + 23, g.tabArrowAt.y + 25}));
    EXPECT_EQ(optionsArrow->BoundsRect(), (RECT{g.optionsArrowAt.x, g.optionsArrowAt.y,
                                                g.optionsArrowAt.x + 23, g.optionsArrowAt.y + 25}));
    EXPECT_TRUE(tabArrow->Transparent());
    EXPECT_EQ(tab->Hint, g.hint);
    EXPECT_TRUE(tab->ShowHint);
    EXPECT_EQ(tabArrow->Hint, g.hint);
    EXPECT_EQ(optionsArrow->Hint, g.optionsArrowHasHint ? g.hint : "");
  }
}

// The stored child order, which decides what lies above what and where Tab goes: the about area, then
// each group's tab and its panel; the tab's arrow alone on the tab, the panel's arrow after its controls
// (above them), the hotkeys' lines in the order of their actions.
TEST_F(SettingsWindowTest, GroupsKeepTheStoredChildOrder) {
  // Names are compared instead of pointers, so that a failure prints which control stands in the
  // wrong place.
  auto names = [](const TWinControl* parent) {
    std::vector<std::string> names;
    for (const TControl* c : parent->Controls()) names.push_back(c->Name);
    return names;
  };
  EXPECT_EQ(names(settings),
            (std::vector<std::string>{
                "AboutBackground", "ProductLabel", "AboutRule",           "MemoryLabel",     "MyMemoryLabel",
                "YourMemoryLabel", "AuthorLabel",  "VersionPrefixLabel",  "VersionLabel",    "FirstDotLabel",
                "SecondDotLabel",  "AddressLabel", "ProductVersionLabel", "AlphaTab",        "AlphaOptions",
                "SkinTab",         "SkinOptions",  "PowerOffTab",         "PowerOffOptions", "HotkeysTab",
                "HotkeysOptions",  "OtherTab",     "OtherOptions",        "PresetsTab",      "PresetsOptions",
                "NotifyTab",       "NotifyOptions"}));
  // The arrow has no window of its own and must be the last child of the open panel, so that it
  // lies above the panel's other windowless controls and gets the clicks meant for it.
  for (const Group& g : kGroups) {
    EXPECT_EQ((settings->*g.tab)->Controls(), std::vector<TControl*>{settings->*g.tabArrow});
    EXPECT_EQ((settings->*g.options)->Controls().back(), settings->*g.optionsArrow);
  }
  // The hotkeys' group is missing from kGroups, so its order is spelled out here: label, field and
  // state for each action, with the arrow last.
  EXPECT_EQ(names(settings->HotkeysOptions),
            (std::vector<std::string>{
                "HotkeyShowLabel", "HotkeyShowField", "HotkeyShowState", "HotkeyStartStopLabel",
                "HotkeyStartStopField", "HotkeyStartStopState", "HotkeyPauseLabel", "HotkeyPauseField",
                "HotkeyPauseState", "HotkeyAddFiveLabel", "HotkeyAddFiveField", "HotkeyAddFiveState",
                "HotkeyPresetLabel", "HotkeyPresetField", "HotkeyPresetState", "HotkeysOptionsArrow"}));
}

TEST_F(SettingsWindowTest, OptionControlsOnTheirPanels) {
  // Bounds are full rectangles in the panel's coordinates, unlike the width and height of the
  // about area's table. A null face skips the font check, as for the slider, which has no text.
  struct Row {
    const char* name;
    TPanel* TSettingsWindow::*panel;
    RECT bounds;
    const char* caption;
    const char* face;
    int height;
  } rows[] = {
      {"OpacitySlider", &TSettingsWindow::AlphaOptions, {-1, -4, 88, 31}, "", nullptr, 0},
      {"OpacityLabel",
       &TSettingsWindow::AlphaOptions,
       {88, 4, 221, 17},
       "Степень прозрачности",
       "Verdana",
       11},
      {"AlphaBlendBox",
       &TSettingsWindow::AlphaOptions,
       {7, 26, 272, 41},
       "Альфа смешивание (прозрачность)",
       "Verdana",
       11},
      {"SkinChoiceLabel", &TSettingsWindow::SkinOptions, {7, 9, 83, 22}, "Выбор скина", "Verdana", 11},
      {"ReadSkinIniBox",
       &TSettingsWindow::SkinOptions,
       {88, 2, 167, 17},
       "Читать Skin.ini",
       "Small Fonts",
       9},
      {"SkinList", &TSettingsWindow::SkinOptions, {5, 25, 145, 41}, "", "Arial", 9},
      {"PowerOffBox",
       &TSettingsWindow::PowerOffOptions,
       {7, 5, 273, 20},
       "Выключение ПЭВМ по истечении времени",
       "Verdana",
       11},
      {"LightShutdownBox",
       &TSettingsWindow::PowerOffOptions,
       {7, 22, 374, 37},
       "Не завершать работу Windows при несохранённых данных",
       "Verdana",
       11},
      {"AutorunBox",
       &TSettingsWindow::OtherOptions,
       {7, 5, 259, 20},
       "Запускать программу вместе с Windows",
       "Verdana",
       11},
      {"TimerModeBox", &TSettingsWindow::OtherOptions, {7, 22, 140, 37}, "Режим \"Таймер\"", "Verdana", 11},
      {"LanguageLabel", &TSettingsWindow::OtherOptions, {146, 24, 206, 37}, "Язык:", "Verdana", 11},
      {"LanguageList", &TSettingsWindow::OtherOptions, {208, 21, 314, 40}, "", "Arial", 9},
      {"ProgramLabel", &TSettingsWindow::PowerOffOptions, {7, 101, 74, 114}, "Программа", "Verdana", 11},
      {"ProgramEdit", &TSettingsWindow::PowerOffOptions, {75, 99, 218, 116}, "", "Verdana", 11},
      {"ProgramBrowseButton", &TSettingsWindow::PowerOffOptions, {220, 99, 242, 116}, "…", "Verdana", 11},
      {"ArgumentsLabel", &TSettingsWindow::PowerOffOptions, {250, 101, 318, 114}, "Параметры", "Verdana", 11},
      {"ArgumentsEdit", &TSettingsWindow::PowerOffOptions, {318, 99, 398, 116}, "", "Verdana", 11},
      {"WarningLabel",
       &TSettingsWindow::PowerOffOptions,
       {7, 119, 123, 132},
       "Предупреждать за",
       "Verdana",
       11},
      {"WarningEdit", &TSettingsWindow::PowerOffOptions, {124, 117, 158, 134}, "", "Verdana", 11},
      {"WarningUnitLabel",
       &TSettingsWindow::PowerOffOptions,
       {162, 119, 332, 132},
       "с (0 — не предупреждать)",
       "Verdana",
       11},
  };
  for (const Row& r : rows) {
    auto* control = dynamic_cast<TControl*>(Component(r.name));
    ASSERT_NE(control, nullptr) << r.name;
    EXPECT_EQ(control->Parent(), settings->*r.panel) << r.name;
    EXPECT_EQ(control->BoundsRect(), r.bounds) << r.name;
    EXPECT_EQ(control->Caption(), r.caption) << r.name;
    if (r.face) {
      EXPECT_EQ(control->Font().Desc().Name, r.face) << r.name;
      EXPECT_EQ(control->Font().Desc().Height, -r.height) << r.name;
    }
    // The window has not been activated yet, so no setting has been taken over and a new window's
    // boxes are unchecked, including those whose setting is on by default.
    if (auto* box = dynamic_cast<TCheckBox*>(control)) {
      EXPECT_FALSE(box->Checked()) << r.name;
    }
  }
  EXPECT_EQ(settings->OpacitySlider->MinValue(), 0);
  EXPECT_EQ(settings->OpacitySlider->MaxValue(), 255);
  EXPECT_EQ(settings->OpacitySlider->Increment(), 1);
  EXPECT_EQ(settings->OpacitySlider->Options(), soShowPoints | soSmooth);
  // This is the value before any activation. Activating replaces it with the main window's target
  // opacity, which is 200 by default.
  EXPECT_EQ(settings->OpacitySlider->Value(), 127);
  // The list is 16 high and a row 12, so one whole row shows at a time. That is why the skin tests
  // scroll the wanted row to the top before they click.
  EXPECT_EQ(settings->SkinList->ItemHeight(), 12);
}

// ---- The groups fold in and out ----

TEST_F(SettingsWindowTest, TabsAndArrowsUnfoldAndFoldTheirGroups) {
  // Takes each group through both ways of opening and both ways of closing. A group ends folded
  // before the next one starts, so the rule that an opening group folds one it overlaps does not
  // come into play.
  for (const Group& g : kGroups) {
    TPanel* tab = settings->*g.tab;
    TPanel* options = settings->*g.options;
    // The point lies above the arrow where that starts at y 8 or 10. On the notification's tab the
    // arrow starts at y 2, so there the same point falls within the arrow's bounds, which must
    // unfold the group as well.
    ClickOn(tab, 12, 3);  // the tab's background
    EXPECT_FALSE(tab->Visible()) << tab->Name;
    EXPECT_TRUE(options->Visible()) << tab->Name;
    ClickControl(settings->*g.optionsArrow);
    EXPECT_TRUE(tab->Visible()) << options->Name;
    EXPECT_FALSE(options->Visible()) << options->Name;
    ClickControl(settings->*g.tabArrow);
    EXPECT_TRUE(options->Visible()) << tab->Name;
    // The bottom right corner is free of controls. In AlphaOptions, 297 by 45, the click falls at
    // (294, 42), outside the arrow, which ends at (293, 35).
    ClickOn(options, options->Width() - 3, options->Height() - 3);  // the options panel's background
    EXPECT_FALSE(options->Visible()) << options->Name;
    EXPECT_TRUE(tab->Visible()) << options->Name;
  }
}

// The two groups share no area, so both can be open together. A click on a label is sent to the
// panel itself, as the label has no window: for OpacityLabel at (154, 10). The panel must tell it
// from a click on its own background, which would fold the group.
TEST_F(SettingsWindowTest, ClicksOnTheControlsOfAnOpenGroupDoNotFoldIt) {
  settings->FoldOutClick(settings->AlphaTab);
  settings->FoldOutClick(settings->SkinTab);
  ClickControl(settings->OpacityLabel);
  ClickControl(settings->SkinChoiceLabel);
  ClickControl(settings->AlphaBlendBox);
  ClickControl(settings->OpacitySlider);
  EXPECT_TRUE(settings->AlphaOptions->Visible());
  EXPECT_TRUE(settings->SkinOptions->Visible());
}

// The stored four groups open at once; a group that opens over an open one folds it, so that open
// groups never lie over each other.
TEST_F(SettingsWindowTest, GroupsOpenAtOnceWithoutOverlapping) {
  // Opened in table order. PowerOffOptions {235, 0, 640, 138} and NotifyOptions {235, 30, 640, 95}
  // are the pair that shares area, so the later one folds the earlier one and one group fewer than
  // the table holds stays open.
  for (const Group& g : kGroups) ClickOn(settings->*g.tab, 12, 3);
  std::vector<RECT> open;
  for (const Group& g : kGroups)
    if ((settings->*g.options)->Visible()) open.push_back((settings->*g.options)->BoundsRect());
  for (size_t i = 0; i < open.size(); ++i)
    for (size_t j = i + 1; j < open.size(); ++j) {
      // IntersectRect reports nothing for rectangles that merely touch: PresetsOptions ends at x
      // 235, where PowerOffOptions begins, and the two may be open together.
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &open[i], &open[j])) << i << " " << j;
    }
  EXPECT_EQ(open.size(), std::size(kGroups) - 1);
  EXPECT_FALSE(settings->PowerOffOptions->Visible());  // under the notification's group
  EXPECT_TRUE(settings->PowerOffTab->Visible());
  ClickOn(settings->PowerOffTab, 12, 3);
  EXPECT_TRUE(settings->PowerOffOptions->Visible());
  EXPECT_FALSE(settings->NotifyOptions->Visible());
  EXPECT_TRUE(settings->NotifyTab->Visible());
  // Opening the power-off group again must fold the notification's group alone and leave its other
  // neighbours open.
  for (TPanel* stored : {settings->AlphaOptions, settings->SkinOptions, settings->OtherOptions})
    EXPECT_TRUE(stored->Visible()) << stored->Name;
}

// The groups grown for their options keep clear of the other groups' tabs, which stay shown beside them,
// or lie below a tab that comes later in child order (above them).
TEST_F(SettingsWindowTest, AnOpenGroupCoversNoOtherGroupsTab) {
  const std::vector<TControl*>& children = settings->Controls();
  // The index in the child list serves as the height in the stack: a later child lies above an
  // earlier one.
  auto place = [&](TControl* c) { return std::find(children.begin(), children.end(), c) - children.begin(); };
  for (const Group& open : kGroups)
    for (const Group& other : kGroups) {
      // Skips a group's own tab, which its panel replaces, and a tab that lies above the panel and
      // so stays visible. PowerOffOptions {235, 0, 640, 138} does cover the place of NotifyTab
      // {614, 66, 640, 95}, but that tab comes later in the list.
      if (&other == &open || place(settings->*other.tab) > place(settings->*open.options)) continue;
      const RECT options = (settings->*open.options)->BoundsRect(),
                 tab = (settings->*other.tab)->BoundsRect();
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &options, &tab))
          << (settings->*open.options)->Name << " " << (settings->*other.tab)->Name;
    }
}

TEST_F(SettingsWindowTest, ReopensWhereItWasLeftWithItsGroupsAsLeft) {
  trayMenu->SettingsItemClick(nullptr);  // the tray menu's first item
  ASSERT_TRUE(IsWindowVisible(settings->Handle()));
  // A group is opened before closing, so that its state after the reopening shows that nothing was
  // reset to folded.
  ClickOn(settings->OtherTab, 12, 3);
  (void)SetWindowPos(settings->Handle(), nullptr, 31, 42, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  (void)SendMessageW(settings->Handle(), WM_CLOSE, 0, 0);  // the close box
  // Closing hides the window and does not destroy it, which is how its place and its open groups
  // last until it is shown again.
  EXPECT_FALSE(IsWindowVisible(settings->Handle()));
  trayMenu->SettingsItemClick(nullptr);
  RECT window;
  GetWindowRect(settings->Handle(), &window);
  EXPECT_EQ(window.left, 31);
  EXPECT_EQ(window.top, 42);
  EXPECT_TRUE(settings->OtherOptions->Visible());
  EXPECT_FALSE(settings->OtherTab->Visible());
  // IsWindowVisible is true when the window and its parents are all shown, so this checks the real
  // window on top of the control's own flag.
  EXPECT_TRUE(IsWindowVisible(settings->OtherOptions->Handle()));
}

// ---- Activation ----

TEST_F(SettingsWindowTest, FirstActivationWithDefaults) {
  // The switch and the mode are turned off first, so that finding them on below shows the work of
  // the activation and not a state they already had.
  form->TimerModeSwitch->SetDown(false);
  SetCountdown(false);
  trayMenu->SettingsItemClick(nullptr);  // shown and activated
  EXPECT_FALSE(settings->AutorunBox->Checked());
  EXPECT_FALSE(settings->AlphaBlendBox->Checked());
  EXPECT_FALSE(settings->PowerOffBox->Checked());
  EXPECT_TRUE(settings->TimerModeBox->Checked());
  EXPECT_FALSE(settings->LightShutdownBox->Checked());
  EXPECT_TRUE(settings->ReadSkinIniBox->Checked());
  EXPECT_TRUE(form->TimerModeSwitch->Down());
  EXPECT_TRUE(Countdown());
  EXPECT_EQ(settings->OpacitySlider->Value(), 200);  // the main window's target opacity
  // The handlers of the two checked boxes wrote their settings.
  EXPECT_EQ(Setting("Misc", "AsTimer"), "1");
  EXPECT_EQ(Setting("Form", "Skin.ini"), "1");
  // The power-off box stayed as it was, so its handler did not run and no key appeared: only a
  // change of a box writes.
  EXPECT_EQ(Setting("Misc", "ShutDown"), "absent");
}

// Activation turns a box on when its setting is on, but does not turn it off when the setting is
// off. The settings are written behind the window's back, first on and then off, with an
// activation after each.
TEST_F(SettingsWindowTest, ActivationFollowsEverySettingOnAndOnlyEverChecks) {
  form->SettingsFile.WriteBool("Form", "AlphaBlend", true);
  form->SettingsFile.WriteBool("Misc", "ShutDown", true);
  form->SettingsFile.WriteBool("Misc", "LightShutdown", true);  // the same entry as "LightShutDown"
  Activate();
  for (TCheckBox* box : {settings->AlphaBlendBox, settings->PowerOffBox, settings->TimerModeBox,
                         settings->LightShutdownBox, settings->ReadSkinIniBox})
    EXPECT_TRUE(box->Checked()) << box->Name;
  // Checking the box in the activation runs its handler, which passes the power-off on to the main
  // window's switch.
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  // Cleared elsewhere: the boxes stay checked at the next activation.
  for (const char* key : {"ShutDown", "LightShutdown", "AsTimer"})
    form->SettingsFile.WriteBool("Misc", key, false);
  form->SettingsFile.WriteBool("Form", "AlphaBlend", false);
  Activate();
  for (TCheckBox* box :
       {settings->AlphaBlendBox, settings->PowerOffBox, settings->TimerModeBox, settings->LightShutdownBox})
    EXPECT_TRUE(box->Checked()) << box->Name;
  // The file still holds the "0" written above. Had checking an already checked box run the
  // handler, it would have stored "1".
  EXPECT_EQ(Setting("Misc", "ShutDown"), "0");  // and their handlers did not run again
}

TEST_F(SettingsWindowTest, WithoutSoundThePowerOffBoxIsDisabledAndChecked) {
  // What the start-up does without sound: the power-off holds for this run, nothing is stored.
  program->Sound().SetReady(false);
  // The forced power-off belongs to the timer's state and does not go through the settings file,
  // which is why the key must still be absent at the end.
  program->Timer().SetPowerOffForced(true);
  form->Show(program->View());
  // The window decides while it is built whether the power-off box is enabled, so one made before
  // the sound was lost would not show it.
  RebuildSettingsWindow();
  EXPECT_FALSE(settings->PowerOffBox->Enabled());
  EXPECT_FALSE(IsWindowEnabled(settings->PowerOffBox->Handle()));
  Activate();
  EXPECT_TRUE(settings->PowerOffBox->Checked());
  form->FormActivate(nullptr);  // the main window's switch shows the same power-off
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  // Checking this box normally stores the setting. Here it shows a power-off forced for this run,
  // which must not become the user's stored choice.
  EXPECT_EQ(Setting("Misc", "ShutDown"), "absent");
}

// ---- Check boxes ----

TEST_F(SettingsWindowTest, EachBoxWritesItsSettingOnEveryChangeByTheMouse) {
  // The tab is part of a row because the box lies in a folded group, which is opened before the
  // box is clicked.
  struct Row {
    TCheckBox* TSettingsWindow::*box;
    TPanel* TSettingsWindow::*tab;
    const char* section;
    const char* key;
  } rows[] = {
      {&TSettingsWindow::AlphaBlendBox, &TSettingsWindow::AlphaTab, "Form", "AlphaBlend"},
      {&TSettingsWindow::PowerOffBox, &TSettingsWindow::PowerOffTab, "Misc", "ShutDown"},
      {&TSettingsWindow::TimerModeBox, &TSettingsWindow::OtherTab, "Misc", "AsTimer"},
      {&TSettingsWindow::LightShutdownBox, &TSettingsWindow::PowerOffTab, "Misc", "LightShutdown"},
      {&TSettingsWindow::ReadSkinIniBox, &TSettingsWindow::SkinTab, "Form", "Skin.ini"},
  };
  trayMenu->SettingsItemClick(nullptr);
  for (const Row& r : rows) {
    ClickOn(settings->*r.tab, 12, 3);
    TCheckBox* box = settings->*r.box;
    // The activation has already checked some of the boxes, so the expected values depend on the
    // state found. TimerModeBox starts checked: its first click writes "0" and the second "1".
    // PowerOffBox starts unchecked and goes the other way.
    const bool before = box->Checked();
    ClickOn(box, 3, 7);
    EXPECT_EQ(box->Checked(), !before) << box->Name;
    EXPECT_EQ(Setting(r.section, r.key), before ? "0" : "1") << box->Name;
    ClickOn(box, 3, 7);
    EXPECT_EQ(Setting(r.section, r.key), before ? "1" : "0") << box->Name;
  }
}

TEST_F(SettingsWindowTest, ModeBoxesSetTheMainWindowsSwitches) {
  settings->PowerOffBox->SetChecked(true);
  EXPECT_TRUE(form->PowerOffSwitch->Down());
  settings->PowerOffBox->SetChecked(false);
  EXPECT_FALSE(form->PowerOffSwitch->Down());
  // A new window's box is unchecked, and setting it to the state it has would run no handler.
  // Checking it first makes the clearing on the next step a real change.
  settings->TimerModeBox->SetChecked(true);
  settings->TimerModeBox->SetChecked(false);
  EXPECT_FALSE(form->TimerModeSwitch->Down());
  EXPECT_FALSE(Countdown());
}

TEST_F(SettingsWindowTest, AlphaBoxWhileTheMainWindowIsHiddenAndShown) {
  // Checks what the box does at once to the main window, by whether that window is shown. With a
  // target of 200, checking it gives alpha 200 on a shown window and 0 on a hidden one, which then
  // fades in when it is restored.
  struct Row {
    bool shown, checked;
    bool alphaBlend;
    int alpha;
  } rows[] = {
      {false, true, true, 0},   // the next restore fades in from 0
      {true, true, true, 200},  // jumps to the target
      {true, false, false, 0},  // opaque at once
      {false, false, false, 0},
  };
  for (const Row& r : rows) {
    if (r.shown)
      form->RestoreMainForm();
    else
      form->HideMainForm();
    form->SetFadeTarget(200);
    // The opposite state is set first, so the second call is a change whatever the row before
    // left, and the handler runs.
    settings->AlphaBlendBox->SetChecked(!r.checked);
    settings->AlphaBlendBox->SetChecked(r.checked);
    EXPECT_EQ(form->AlphaBlend(), r.alphaBlend) << r.shown << r.checked;
    EXPECT_EQ(form->AlphaBlendValue(), r.alpha) << r.shown << r.checked;
    // The fade's timer is stopped, so that a running fade cannot move the alpha while the next row
    // is checked.
    form->AnimTimer->SetEnabled(false);
  }
}

// ---- The slider ----

TEST_F(SettingsWindowTest, SliderWhileTheMainWindowIsHiddenChangesOnlyTheTarget) {
  // The activation sets the slider to the target, 200, so the drag to the left end below is a real
  // change.
  Activate();
  settings->AlphaBlendBox->SetChecked(true);
  form->HideMainForm();
  form->AnimTimer->SetEnabled(false);
  settings->FoldOutClick(settings->AlphaTab);
  HWND slider = settings->OpacitySlider->Handle();
  const RECT thumb = settings->OpacitySlider->ThumbRect();
  const int y = (thumb.top + thumb.bottom) / 2;
  (void)SendMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((thumb.left + thumb.right) / 2, y));
  (void)SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, y));
  (void)SendMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(-50, y));
  // The drag ends at x -50, left of the slider, and the value must stop at its minimum, 0. The
  // alpha is 0 because the window is hidden; it must stay so when the wheel then raises the target
  // to 40.
  EXPECT_EQ(form->FadeTarget(), 0);
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  Wheel(40);  // towards the user: more opaque
  EXPECT_EQ(form->FadeTarget(), 40);
  EXPECT_EQ(form->AlphaBlendValue(), 0);
}

TEST_F(SettingsWindowTest, SliderWhileTheMainWindowIsShownChangesItsAlphaAtOnce) {
  Activate();
  form->RestoreMainForm();
  settings->AlphaBlendBox->SetChecked(true);
  form->AnimTimer->SetEnabled(false);
  // The starting point of the arithmetic: 30 notches away from the user take 200 down to 170.
  // Another start would make the later numbers meaningless, so the test stops here.
  ASSERT_EQ(form->AlphaBlendValue(), 200);
  Wheel(-30);  // away from the user
  EXPECT_EQ(form->FadeTarget(), 170);
  EXPECT_EQ(form->AlphaBlendValue(), 170);
  HWND slider = settings->OpacitySlider->Handle();
  const RECT thumb = settings->OpacitySlider->ThumbRect();
  const int y = (thumb.top + thumb.bottom) / 2;
  (void)SendMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((thumb.left + thumb.right) / 2, y));
  (void)SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, y));
  // Checked before the button is released: the window follows the thumb during the drag and does
  // not wait for its end.
  EXPECT_EQ(form->AlphaBlendValue(), 0);  // invisible
  // Starts at a value that differs from the expected 0, so a zero must have come from the system's
  // own record of the window.
  BYTE alpha = 255;
  ASSERT_TRUE(GetLayeredWindowAttributes(form->Handle(), nullptr, &alpha, nullptr));
  EXPECT_EQ(alpha, 0);
  (void)SendMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(-50, y));
  // Without alpha blending only the target moves.
  settings->AlphaBlendBox->SetChecked(false);
  Wheel(10);
  EXPECT_EQ(form->FadeTarget(), 10);
  EXPECT_EQ(form->AlphaBlendValue(), 0);
  EXPECT_FALSE(form->AlphaBlend());
}

TEST_F(SettingsWindowTest, WheelNotchAtTheEndsChangesNothing) {
  struct Row {
    int value, notches;
  } rows[] = {{255, 1}, {0, -1}};
  for (const Row& r : rows) {
    settings->OpacitySlider->SetValue(r.value);
    // The target is put outside the slider's 0 to 255 after SetValue, whose own change could
    // overwrite it. If the notch at the end ran the change handler, the target would become the
    // slider's value; still finding 1000 shows that it did not run.
    form->SetFadeTarget(1000);  // a change handler would bring it back into the range
    Wheel(r.notches);
    EXPECT_EQ(settings->OpacitySlider->Value(), r.value);
    EXPECT_EQ(form->FadeTarget(), 1000);
  }
}

// The activation brings the slider to 200, and 50 notches away from the user leave 150. The value
// reaches the file when the window closes, not at each step of the wheel.
TEST_F(SettingsWindowTest, ClosingSavesTheOpacity) {
  trayMenu->SettingsItemClick(nullptr);
  Wheel(-50);
  EXPECT_EQ(Setting("Form", "AlphaBlendValue"), "absent");
  (void)SendMessageW(settings->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Setting("Form", "AlphaBlendValue"), "150");
}

TEST_F(SettingsWindowTest, QuittingWithTheWindowOpenDoesNotSaveTheOpacity) {
  trayMenu->SettingsItemClick(nullptr);
  Wheel(-50);
  trayMenu->ExitItemClick(nullptr);  // the tray menu's exit
  EXPECT_EQ(Setting("Form", "AlphaBlendValue"), "absent");
  MSG msg;
  // Checks that the exit asked the message loop to end, and takes that request off the thread's
  // queue, where it would otherwise end the loop of a later test.
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// ---- The autorun value ----

TEST_F(SettingsWindowTest, AutorunValueIsTheQuotedProgramPathRewrittenAtActivation) {
  // An old path without quotes stands for a program that has since moved. The activation finds the
  // value, checks the box, and thereby writes the present path. The quotes keep a path with spaces
  // together as one program name.
  SetRunValue(HKEY_LOCAL_MACHINE, L"C:\\Old Place\\Timer.exe");
  Activate();
  EXPECT_TRUE(settings->AutorunBox->Checked());
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"\"" + Utf8ToWide(ProgramPath()) + L"\"");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"");
  settings->FoldOutClick(settings->OtherTab);
  ClickOn(settings->AutorunBox, 3, 7);  // cleared by the user
  EXPECT_FALSE(settings->AutorunBox->Checked());
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");
  ClickOn(settings->AutorunBox, 3, 7);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"\"" + Utf8ToWide(ProgramPath()) + L"\"");
}

// Where the machine-wide key cannot be opened for writing, as for every ordinary user since Vista. Here
// the accessor's root is a key that has been deleted: nothing below it can be opened or created.
class UnwritableMachineKey {
 public:
  UnwritableMachineKey() {
    HKEY key = nullptr;
    (void)RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\TimerLumevaTests\\Gone", 0, nullptr, 0,
                          KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The handle is taken over before the key is deleted. Windows keeps it valid as a handle to a
    // deleted key, through which every open or create below it fails, whatever rights the test
    // runs with.
    key_.reset(key);
    (void)RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TimerLumevaTests");
  }
  // Lends the handle without giving it away: this object closes it, so it must live as long as the
  // calls that go through the accessor's root.
  HKEY get() const { return key_.get(); }

 private:
  UniqueRegistryKey key_;
};

TEST_F(SettingsWindowTest, AutorunFallsBackToTheUsersKeyWhereTheMachinesIsClosed) {
  UnwritableMachineKey closed;
  settings->AutorunRegistry.RootKey = closed.get();
  ASSERT_FALSE(settings->AutorunRegistry.OpenKey(kRunKey, true));
  settings->AutorunBox->SetChecked(true);
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"\"" + Utf8ToWide(ProgramPath()) + L"\"");
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");
  // A new start finds it there.
  RebuildSettingsWindow();
  // The rebuilt window has an accessor of its own, so its root must be closed again before the
  // activation looks for the value.
  settings->AutorunRegistry.RootKey = closed.get();
  Activate();
  EXPECT_TRUE(settings->AutorunBox->Checked());
  settings->AutorunBox->SetChecked(false);
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"");
}

TEST_F(SettingsWindowTest, AutorunWrittenMachineWideRemovesTheUsersCopyAndClearingRemovesBoth) {
  SetRunValue(HKEY_CURRENT_USER, L"\"C:\\Old Place\\Timer.exe\"");
  // The value in the user's key checks the box, and its handler then writes the machine's key and
  // removes the user's copy. Both steps happen within this one activation.
  Activate();  // found in the user's key
  ASSERT_TRUE(settings->AutorunBox->Checked());
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"\"" + Utf8ToWide(ProgramPath()) + L"\"");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"");  // one entry: the program starts once
  // The user's copy is put back so that clearing the box has two values to remove.
  SetRunValue(HKEY_CURRENT_USER, L"\"C:\\Old Place\\Timer.exe\"");
  settings->AutorunBox->SetChecked(false);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"");
}

// ---- The skin list ----

TEST_F(SettingsWindowTest, SkinListHoldsEveryZipOfTheProgramFolderAndAClickChoosesIt) {
  const std::string folder = ProgramFolder();
  // The three names differ in attributes: plain, hidden, and system with read-only. None of these
  // may keep a skin off the list, while a folder with a .zip name and a file ending in .zip.txt
  // must stay off it.
  const std::vector<std::string> files = {"Test Skin A.zip", "Test Skin B.zip", "Test Skin C.zip"};
  for (const std::string& name : files) MakeFile(folder + "\\" + name);
  (void)SetFileAttributesW(Utf8ToWide(folder + "\\Test Skin B.zip").c_str(), FILE_ATTRIBUTE_HIDDEN);
  (void)SetFileAttributesW(Utf8ToWide(folder + "\\Test Skin C.zip").c_str(),
                           FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);
  (void)CreateDirectoryW(Utf8ToWide(folder + "\\Test Folder.zip").c_str(), nullptr);
  MakeFile(folder + "\\Test Skin.zip.txt");
  // The list is filled while the window is built, so the files must exist before this call. They
  // are deleted right after it, ahead of the checks, so that a failed check leaves nothing in the
  // program's folder. A read-only file needs its attributes reset before it can be deleted.
  RebuildSettingsWindow();
  for (const std::string& name : files) {
    (void)SetFileAttributesW(Utf8ToWide(folder + "\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    (void)DeleteFileW(Utf8ToWide(folder + "\\" + name).c_str());
  }
  (void)RemoveDirectoryW(Utf8ToWide(folder + "\\Test Folder.zip").c_str());
  (void)DeleteFileW(Utf8ToWide(folder + "\\Test Skin.zip.txt").c_str());

  std::vector<std::string> listed;
  // The folder also holds the shipped skins, so only names that begin with "Test " are kept. rfind
  // from position 0 succeeds only at the very start. Sorting then makes the comparison independent
  // of the order in which files are listed.
  for (const std::string& item : settings->SkinList->Items())
    if (item.rfind("Test ", 0) == 0) listed.push_back(item);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, files);
  EXPECT_EQ(settings->SkinList->ItemIndex(), -1);

  // The user scrolls the one-row list to a shipped skin and clicks it: it is stored and worn.
  const auto& items = settings->SkinList->Items();
  // A name that is not found gives the list's size as its row, which the next assertion refuses.
  const int row = static_cast<int>(std::find(items.begin(), items.end(), "Mono.zip") - items.begin());
  ASSERT_LT(row, static_cast<int>(items.size()));
  RECT before;
  (void)GetClientRect(form->Handle(), &before);
  settings->FoldOutClick(settings->SkinTab);
  (void)SendMessageW(settings->SkinList->Handle(), LB_SETTOPINDEX, row, 0);
  // With the row scrolled to the top, y 5 lies within its 12 pixels. The click runs the choice
  // before it returns, so the file and the main window can be checked at once.
  ClickOn(settings->SkinList, 20, 5);
  EXPECT_EQ(Setting("Form", "Skin"), "Mono.zip");
  RECT after;
  (void)GetClientRect(form->Handle(), &after);
  // The two skins give the main window different widths, so a changed width shows that the skin
  // was put on and not merely stored.
  EXPECT_NE(after.right, before.right) << "the window still wears the skin it had";
}

// The settings file holds names in the system's ANSI code page: an archive whose name falls outside it
// is listed, and a click on it says why it cannot be chosen, storing and loading nothing.
TEST_F(SettingsWindowTest, ASkinWhoseNameTheSettingsFileCannotHoldIsRefusedWithAReason) {
  const std::string folder = ProgramFolder();
  // Two kinds of name: the first has no near match in a Western or Cyrillic code page, while
  // Windows can turn the macron letters into plain a and o. Either way the file would hold another
  // name than the archive's.
  for (const std::string name :
       {"Test \xE9\x9B\xAA.zip", "Test \xC4\x81\xC5\x8D.zip"}) {  // snow; a-macron o-macron
    SCOPED_TRACE(name);
    MakeFile(folder + "\\" + name);
    RebuildSettingsWindow();
    (void)DeleteFileW(Utf8ToWide(folder + "\\" + name).c_str());
    const auto& items = settings->SkinList->Items();
    const int row = static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    ASSERT_LT(row, static_cast<int>(items.size())) << "not listed";
    settings->FoldOutClick(settings->SkinTab);
    (void)SendMessageW(settings->SkinList->Handle(), LB_SETTOPINDEX, row, 0);
    // Made before the click, because ClickOn returns after the handler has finished and the
    // message has been given.
    User user;
    ClickOn(settings->SkinList, 20, 5);
    EXPECT_EQ(user.Seen(), std::vector<std::string>{UnstorableSkinNameText(name)});
    EXPECT_EQ(Setting("Form", "Skin"), "absent");
    // The last archive the program extracted must not be one of the test's, so the refusal came
    // before any loading.
    EXPECT_EQ(program->Skins().Extraction()->ZipName().find("Test "), std::string::npos)
        << "a load of it ran";
  }
}

// ---- The end action ----

struct EndChoice {
  // Ties a radio button to its action and to the word that stands for it under EndAction in the
  // settings file.
  TRadioButton* TSettingsWindow::*choice;
  TEndAction action;
  const char* word;
};

// "off" comes first and is also what a new window shows. TheUsersChoiceIsWrittenAsItsWord relies
// on this order when it walks the table backwards.
const EndChoice kEndChoices[] = {
    {&TSettingsWindow::PowerOffChoice, TEndAction::PowerOff, "off"},
    {&TSettingsWindow::RestartChoice, TEndAction::Restart, "restart"},
    {&TSettingsWindow::SleepChoice, TEndAction::Sleep, "sleep"},
    {&TSettingsWindow::HibernateChoice, TEndAction::Hibernate, "hibernate"},
    {&TSettingsWindow::LockChoice, TEndAction::Lock, "lock"},
    {&TSettingsWindow::SignOutChoice, TEndAction::SignOut, "signout"},
    {&TSettingsWindow::StartProgramChoice, TEndAction::StartProgram, "program"},
};

// A computer that can neither sleep nor hibernate; every other call refused, none made.
class NoSuspendCalls : public TEndActionCalls {
 public:
  // Both answers are read while the settings window is built, so they take effect only on a window
  // made while this object is installed. The later calls return a text, which stands for a
  // refusal.
  bool SleepAvailable() override { return false; }
  bool HibernateAvailable() override { return false; }
  bool FileExists(const std::string&) override { return false; }
  std::optional<std::string> EndSession(unsigned) override { return "no"; }
  std::optional<std::string> Suspend(bool) override { return "no"; }
  std::optional<std::string> LockSession() override { return "no"; }
  std::optional<std::string> Start(const std::string&, const std::string&, const std::string&) override {
    return "no";
  }
};

class EndActionOptionsTest : public SettingsWindowTest {
 protected:
  // The window shown as the tray menu shows it, with the group unfolded.
  void SetUp() override {
    // The base comes first, as it sets settings. The window is then shown and the group unfolded
    // because Type and Leave move the keyboard focus among its fields.
    SettingsWindowTest::SetUp();
    trayMenu->SettingsItemClick(nullptr);
    settings->FoldOutClick(settings->PowerOffTab);
  }
  // Collects every checked choice, so comparing the result with a list of one word also proves
  // that no second button is checked.
  std::vector<std::string> CheckedChoices() {
    std::vector<std::string> checked;
    for (const EndChoice& c : kEndChoices)
      if ((settings->*c.choice)->Checked()) checked.push_back(c.word);
    return checked;
  }
  // Characters typed into a field, as the keyboard sends them through the message loop.
  void Type(TEdit* field, const std::wstring& text) {
    (void)SetFocus(field->Handle());
    (void)SendMessageW(field->Handle(), EM_SETSEL, 0, -1);
    // The whole text was selected above, so the first character replaces it, and "\b" alone
    // empties the field. The characters go through the queue, where the program's message handling
    // sees them as real keys, and ProcessMessages works them off before the return.
    for (wchar_t c : text) (void)PostMessageW(field->Handle(), WM_CHAR, c, 1);
    app.ProcessMessages();
  }
  // Moves the focus to a control that is no text field. The field left behind runs its leaving
  // step before SetFocus returns, so its result can be checked at once.
  void Leave() { (void)SetFocus(settings->PowerOffBox->Handle()); }
};

TEST_F(EndActionOptionsTest, TheGroupHoldsItsControlsInsideItsEdgesWithoutOverlaps) {
  ExpectControlsInsideWithoutOverlaps(*settings->PowerOffOptions);
  // The other groups' tabs lie outside it: the later ones would lie above it.
  const RECT group = settings->PowerOffOptions->BoundsRect();
  for (TPanel* tab : {settings->AlphaTab, settings->SkinTab, settings->OtherTab}) {
    const RECT r = tab->BoundsRect();
    RECT both;
    EXPECT_FALSE(IntersectRect(&both, &r, &group)) << tab->Name;
  }
}

TEST_F(EndActionOptionsTest, ChoicesAreTheActionsNamesWithTheUnavailableOnesDisabled) {
  // The first pass uses the real system, whose abilities differ from one computer to another, so
  // the expectation is asked of it. The second has a fixed answer: sleep and hibernation missing,
  // the others there.
  for (const bool suspendable : {true, false}) {
    NoSuspendCalls noSuspend;
    TEndActionCalls* system = EndActionCalls;
    if (!suspendable) EndActionCalls = &noSuspend;
    RebuildSettingsWindow();
    // The replacement is needed only while the window is built. The global pointer is put back at
    // once, because noSuspend ends with this turn of the loop.
    EndActionCalls = system;
    for (const EndChoice& c : kEndChoices) {
      TRadioButton* choice = settings->*c.choice;
      const bool available = suspendable ? EndActionAvailable(c.action)
                                         : c.action != TEndAction::Sleep && c.action != TEndAction::Hibernate;
      EXPECT_EQ(choice->Caption(), EndActionName(c.action) + (available ? "" : " (недоступно)")) << c.word;
      EXPECT_EQ(choice->Enabled(), available) << c.word;
      // Asks Windows as well as the control, since the control's own flag could differ from the
      // state of its window.
      EXPECT_EQ(IsWindowEnabled(choice->Handle()) != FALSE, available) << c.word;
      EXPECT_EQ(choice->Parent(), settings->PowerOffOptions);
      EXPECT_EQ(choice->Font().Desc().Name, "Verdana");
    }
  }
}

TEST_F(EndActionOptionsTest, TheChoiceShowsTheFilesWordAndLeavesAnUnknownOneInTheFile) {
  // Words match whatever their case, so "LOCK" shows lock. An unknown or empty word shows off, yet
  // must stay in the file as it is. The absent case stands first because the loop writes the key
  // and does not remove it again.
  struct Case {
    const char* stored;  // nullptr: absent
    const char* shown;
  } cases[] = {
      {nullptr, "off"},       {"off", "off"},         {"restart", "restart"}, {"LOCK", "lock"},
      {"signout", "signout"}, {"program", "program"}, {"reboot", "off"},      {"", "off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    if (c.stored) form->SettingsFile.WriteString("Misc", "EndAction", c.stored);
    Activate();
    EXPECT_EQ(CheckedChoices(), std::vector<std::string>{c.shown});
    EXPECT_EQ(Setting("Misc", "EndAction"), c.stored ? c.stored : "absent") << "written without a choice";
  }
}

TEST_F(EndActionOptionsTest, TheUsersChoiceIsWrittenAsItsWord) {
  form->SettingsFile.WriteString("Misc", "EndAction", "reboot");
  Activate();
  // "reboot" is unknown, so off is shown. Clicking the button that is already checked changes
  // nothing, and the unknown word must survive it.
  ClickOn(settings->PowerOffChoice, 3, 7);  // what is shown already: no change to write
  EXPECT_EQ(Setting("Misc", "EndAction"), "reboot");
  // Walked backwards because off is already shown: clicked first, it would be no change and
  // nothing would be written. Last in the row it follows another choice and is a real one. Actions
  // this computer lacks have disabled buttons and are passed over.
  for (const EndChoice& c : kEndChoices | std::views::reverse) {
    TRadioButton* choice = settings->*c.choice;
    if (!choice->Enabled()) continue;
    ClickOn(choice, 3, 7);
    EXPECT_EQ(CheckedChoices(), std::vector<std::string>{c.word});
    EXPECT_EQ(Setting("Misc", "EndAction"), c.word);
  }
  form->SettingsFile.WriteString("Misc", "EndAction", "restart");
  Activate();  // the next activation shows the file's word
  EXPECT_EQ(CheckedChoices(), std::vector<std::string>{"restart"});
}

TEST_F(EndActionOptionsTest, TheWarningShowsTheFilesSecondsHeldWithinTheRange) {
  // Numbers are held within 0 to 600, so 4000 shows 600 and -5 shows 0, while a text that is no
  // number shows the default, 60. The file keeps what it had, since showing a value is no change
  // by the user.
  struct Case {
    const char* stored;  // nullptr: absent
    const char* shown;
  } cases[] = {
      {nullptr, "60"}, {"0", "0"},   {"600", "600"},  {"4000", "600"},
      {"-5", "0"},     {"45", "45"}, {"sixty", "60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    if (c.stored) form->SettingsFile.WriteString("Misc", "WarningSeconds", c.stored);
    Activate();
    EXPECT_EQ(settings->WarningEdit->Text(), c.shown);
    EXPECT_EQ(Setting("Misc", "WarningSeconds"), c.stored ? c.stored : "absent");
  }
}

TEST_F(EndActionOptionsTest, TypedSecondsAreWrittenWithinTheRangeAtEachChange) {
  Activate();
  Type(settings->WarningEdit, L"4");
  EXPECT_EQ(Setting("Misc", "WarningSeconds"), "4");
  Type(settings->WarningEdit, L"4000");
  // Each character writes the number so far, held within the range: 4, 40, 400, then 600 for 4000.
  // The field keeps what was typed, so that the typing is not disturbed, and shows the number in
  // force once the user leaves.
  EXPECT_EQ(settings->WarningEdit->Text(), "4000");
  EXPECT_EQ(Setting("Misc", "WarningSeconds"), "600");
  Leave();
  EXPECT_EQ(settings->WarningEdit->Text(), "600");
  // This number does not fit 32 bits. It must still count as too large and give 600, not wrap
  // round to some other value.
  Type(settings->WarningEdit, L"99999999999");
  EXPECT_EQ(Setting("Misc", "WarningSeconds"), "600");
  Type(settings->WarningEdit, L"\b");
  EXPECT_EQ(Setting("Misc", "WarningSeconds"), "0");  // an empty field: no warning
  Leave();
  EXPECT_EQ(settings->WarningEdit->Text(), "0");
}

TEST_F(EndActionOptionsTest, TheProgramAndItsArgumentsAreWrittenWhenTheUserLeavesTheirFields) {
  form->SettingsFile.WriteString("Misc", "EndProgram", "C:\\Old\\old.exe");
  Activate();
  EXPECT_EQ(settings->ProgramEdit->Text(), "C:\\Old\\old.exe");
  EXPECT_EQ(settings->ArgumentsEdit->Text(), "");
  Type(settings->ProgramEdit, L"C:\\Tools\\alarm.exe");
  EXPECT_EQ(Setting("Misc", "EndProgram"), "C:\\Old\\old.exe") << "written while typing";
  // Typing in the second field first moves the focus there, and that counts as leaving the
  // program's field: this is what writes the path checked next.
  Type(settings->ArgumentsEdit, L"/quiet \"a b\"");
  EXPECT_EQ(Setting("Misc", "EndProgram"), "C:\\Tools\\alarm.exe");
  Leave();
  EXPECT_EQ(Setting("Misc", "EndProgramArguments"), "/quiet \"a b\"");
}

// The settings file holds its texts in the system's ANSI code page: a path outside it is refused with a
// reason, and the old one stays, in the file and in the field.
TEST_F(EndActionOptionsTest, APathTheSettingsFileCannotHoldIsRefusedWithAReason) {
  form->SettingsFile.WriteString("Misc", "EndProgram", "C:\\Old\\old.exe");
  form->SettingsFile.WriteString("Misc", "EndProgramArguments", "-x");
  Activate();
  struct Case {
    TEdit* TSettingsWindow::*field;
    const char* key;
    const char* old;
  } cases[] = {
      {&TSettingsWindow::ProgramEdit, "EndProgram", "C:\\Old\\old.exe"},
      {&TSettingsWindow::ArgumentsEdit, "EndProgramArguments", "-x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::wstring refused = L"C:\\\u96EA\\\u0101\u014D.exe";  // snow; a-macron o-macron
    Type(settings->*c.field, refused);
    // Made after the typing and before the leaving, since the path is tested and refused when the
    // field loses the focus.
    User user;
    Leave();
    EXPECT_EQ(user.Seen(), std::vector<std::string>{UnstorableProgramText(WideToUtf8(refused))});
    EXPECT_EQ((settings->*c.field)->Text(), c.old);
    EXPECT_EQ(Setting("Misc", c.key), c.old);
  }
}

TEST_F(EndActionOptionsTest, TheBrowseButtonPutsTheFileChosenInTheSystemsDialogInTheField) {
  Activate();
  const std::string chosen = ProgramPath();
  std::atomic<bool> answered{false};
  // The file dialog is modal, so ClickOn does not return until it closes, and the answer has to
  // come from a second thread. That thread looks for the dialog every 10 ms, at most 2000 times,
  // about 20 seconds in all.
  std::thread user([&] {
    for (int i = 0; i < 2000 && !answered; ++i, Sleep(10)) {
      HWND dialog = FindWindowW(L"#32770", nullptr);
      if (!dialog || !IsWindowVisible(dialog)) continue;
      DWORD process = 0;
      GetWindowThreadProcessId(dialog, &process);
      // Other programs use the same window class for their dialogs, so one that belongs to another
      // process is left alone and the search goes on.
      if (process != GetCurrentProcessId()) continue;
      SetDlgItemTextW(dialog, 0x47C, Utf8ToWide(chosen).c_str());  // the file name box
      // Posted, not sent, so that this thread does not wait for the dialog's closing work.
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      answered = true;
    }
  });
  ClickOn(settings->ProgramBrowseButton, 5, 5);
  // Ends the search if the click returned without a dialog having been answered. The join must
  // follow before the function ends: the thread uses this function's variables, and destroying a
  // std::thread that is still joinable ends the program.
  answered = true;
  user.join();
  EXPECT_EQ(settings->ProgramEdit->Text(), chosen);
  EXPECT_EQ(Setting("Misc", "EndProgram"), chosen);
}

TEST_F(EndActionOptionsTest, AScreenReaderHearsEachControlByItsName) {
  Activate();
  // The names are not always the visible captions: the text fields have none, and the browse
  // button shows "…". A field's name must therefore come from elsewhere, and the warning's also
  // tells the unit.
  struct Case {
    TControl* control;
    const char* name;
    long role;
  } cases[] = {
      {settings->ProgramEdit, "Программа", ROLE_SYSTEM_TEXT},
      {settings->ArgumentsEdit, "Параметры", ROLE_SYSTEM_TEXT},
      {settings->WarningEdit, "Предупреждать за, секунд", ROLE_SYSTEM_TEXT},
      {settings->ProgramBrowseButton, "Выбрать программу", ROLE_SYSTEM_PUSHBUTTON},
      {settings->RestartChoice, "Перезагрузить", ROLE_SYSTEM_RADIOBUTTON},
      {settings->PowerOffChoice, "Выключить компьютер", ROLE_SYSTEM_RADIOBUTTON},
  };
  for (const Case& c : cases) {
    const TAccessibleDescription d = c.control->Describe();
    EXPECT_EQ(d.Name, c.name) << c.control->Name;
    EXPECT_EQ(d.Role, c.role) << c.control->Name;
  }
  // With nothing stored, the field holds the default of 60 seconds, which is read out as its
  // value.
  EXPECT_EQ(settings->WarningEdit->Describe().Value, "60");
  EXPECT_TRUE(settings->PowerOffChoice->Describe().State & STATE_SYSTEM_CHECKED);
}

// ---- The Windows version ----

TEST(WindowsVersion, ClassesOfTheReportedVersions) {
  // The platform matters where versions share a number: 4.0 gives 1 or 5 by platform, while 4.10
  // gives 2 on both. Versions without a class of their own give 0, whether they are older (2.0),
  // between the known ones (4.3) or newer (5.2, 6.1, 10.0).
  struct Row {
    DWORD major, minor, platform;
    int expected;
  } rows[] = {
      {4, 0, VER_PLATFORM_WIN32_WINDOWS, 1}, {4, 10, VER_PLATFORM_WIN32_WINDOWS, 2},
      {4, 10, VER_PLATFORM_WIN32_NT, 2},     {4, 90, VER_PLATFORM_WIN32_WINDOWS, 3},
      {3, 51, VER_PLATFORM_WIN32_NT, 4},     {3, 10, VER_PLATFORM_WIN32s, 4},
      {4, 0, VER_PLATFORM_WIN32_NT, 5},      {5, 0, VER_PLATFORM_WIN32_NT, 6},
      {5, 1, VER_PLATFORM_WIN32_NT, 7},      {5, 2, VER_PLATFORM_WIN32_NT, 0},
      {4, 3, VER_PLATFORM_WIN32_WINDOWS, 0}, {6, 1, VER_PLATFORM_WIN32_NT, 0},
      {10, 0, VER_PLATFORM_WIN32_NT, 0},     {2, 0, VER_PLATFORM_WIN32_NT, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(WindowsVersionClass(r.major, r.minor, r.platform), r.expected) << r.major << "." << r.minor;
}

TEST_F(SettingsWindowTest, AlphaBoxAvailableOnThisSystem) {
  // Class 0 is the condition for the checks below; on a system of another class the test stops
  // here.
  ASSERT_EQ(GetWindowsVersion(), 0);  // the test system reports a version above XP
  EXPECT_TRUE(settings->AlphaBlendBox->Enabled());
  EXPECT_EQ(settings->AlphaBlendBox->Caption(), "Альфа смешивание (прозрачность)");
}

}  // namespace
