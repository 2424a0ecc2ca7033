// The settings window as stored: a tool window centred on the screen, sized to its background picture;
// the about area over that picture, then the fold-out option groups, in child order.
#include "SettingsWindowDescription.h"

#include <vector>

#include "timer/forms/WindowClasses.h"
#include "timer/settings/SettingsWindow.h"

namespace {

// Character heights in pixels; every face in the character set of the language the window speaks (the
// Russian one in Russian), as the window's own font.
TFontDesc Face(const char* name, int height, TFontStyles styles = 0, TColor color = SystemColor(8),
               int charset = kLanguageCharset) {
  // Callers pass a positive height and the sign is turned here: 11 becomes -11. Windows reads a
  // negative font height as the height of the characters and a positive one as that of the whole
  // line cell, so without the minus the text would come out smaller. The character set is the last
  // parameter, so a face that brings its own must also spell out its styles and colour.
  return TFontDesc{.Name = name, .Height = -height, .Styles = styles, .Charset = charset, .Color = color};
}

// Takes the default colour and the language's character set. The form description at the end
// refers to it by address, as do the control rows to the fonts below, so these fonts have to live
// as long as the descriptions do; at namespace scope they last for the whole run.
const TFontDesc kWindow = Face("MS Sans Serif", 11);
// The about area's labels are grey.
const TFontDesc kVersion = Face("it's", 32, fsBold, clGray, 2);  // the program's own face, symbol-encoded
// Bold and 27 pixels high, for a label 35 pixels high that ends exactly at the window's right edge
// (413 + 227 = 640). A larger height or a wider face needs the label moved left as well.
const TFontDesc kAuthor = Face("Courier New", 27, fsBold, clGray);
// The 0 means no styles; it is written out because the colour comes after it in the parameter
// list. The height equals that of the version's face, whose gaps these dots fill, so the two
// should change together.
const TFontDesc kDot = Face("MS Sans Serif", 32, 0, clGray);
const TFontDesc kV = Face("Verdana", 24, 0, clGray);
// At 37 pixels this is the tallest face of the window; its label is 44 high and the rule below it
// starts at 36, so the two overlap in their bounds.
const TFontDesc kProduct = Face("Arial", 37, fsBold, clGray);
// Shared by the three memory labels and the product's version number, so a change here shows in
// four places. The memory labels start at 42, 59 and 72 but are 23 high each, so their bounds
// overlap; what keeps the lines apart is the 16-pixel character height against those steps.
const TFontDesc kMemory = Face("Comic Sans MS", 16, 0, clGray);
// Nine pixels in a label 11 high, which leaves little room to enlarge the face without also
// raising the label's height.
const TFontDesc kAddress = Face("Small Fonts", 9, fsBold, clGray);
// The common face of the option groups: labels, boxes, radio buttons, fields and buttons point to
// it. The layout numbers below are fitted to it, with 13 pixels for a label, 15 for a box and 17
// for a field, so a different height means going over the rows of all the groups.
const TFontDesc kOption = Face("Verdana", 11);
// Used by one control, the box beside the skin's label, whose caption has just 79 pixels of width.
const TFontDesc kSmallOption = Face("Small Fonts", 9);
// For the skin, preset and language lists. The two list boxes give each item 12 pixels for these
// 9-pixel characters, so their ItemHeight has to follow a change of height here.
const TFontDesc kList = Face("Arial", 9);

using Picture = TPictureRow<TSettingsWindow>;
using ShadowLabel = TShadowLabelRow<TSettingsWindow>;
using Label = TLabelRow<TSettingsWindow>;
using Panel = TPanelRow<TSettingsWindow>;
using Slider = TSliderRow<TSettingsWindow>;
using CheckBox = TCheckBoxRow<TSettingsWindow>;
using ListBox = TListBoxRow<TSettingsWindow>;
using RadioButton = TRadioButtonRow<TSettingsWindow>;
using Edit = TEditRow<TSettingsWindow>;
using Button = TButtonRow<TSettingsWindow>;
using ComboBox = TComboBoxRow<TSettingsWindow>;
using HotKey = THotKeyRow<TSettingsWindow>;
using FoldOutGroup = TFoldOutGroupRow<TSettingsWindow>;
using Rows = std::vector<TControlRow<TSettingsWindow>>;

// The end action's choice: two columns of radio buttons, named by their actions (the window gives them
// their captions).
constexpr int kChoiceTop = 38, kChoiceStep = 15, kChoiceHeight = 15;
// Places one radio button from its column and row, both counted from 0, within the options panel.
// Column 0 is the left one and any other value means the right one; the row is not checked. Step
// and height are equal, so the buttons of a column touch without overlapping, and raising the
// height means raising the step too.
constexpr TBounds Choice(int column, int row) {
  // Choice(1, 2) gives left 200, top 38 + 2 * 15 = 68, width 175 and height 15. The left column
  // ends at 7 + 190 = 197, before the right one begins, and the right one ends at 375, short of
  // the panel's arrow at 380. Row 3 ends at 98, one pixel above the program's row at 99, so a
  // fifth row would run into it.
  return {column == 0 ? 7 : 200, kChoiceTop + row * kChoiceStep, column == 0 ? 190 : 175, kChoiceHeight};
}
// The program's row and the warning's row under the choice.
constexpr int kProgramTop = 99, kWarningTop = 117, kFieldHeight = 17, kLabelDrop = 2;
// The presets' group: the list with its order buttons under it, the fields beside it, the buttons that
// change the list under both, the arrow beside those.
constexpr int kPresetFieldsLeft = 110, kPresetFieldsWidth = 118, kPresetButtonHeight = 17;
// Both follow from the parts above them: the list starts at 4 and is 50 high, so it ends at 54 and
// the order buttons begin at 55; these are 17 high and end at 72, so the next row begins at 73.
// That row ends at 90, inside the panel's 92.
constexpr int kPresetOrderTop = 55, kPresetButtonsTop = 73;
// The sound's row and its volume's, above the notification's box.
constexpr int kSoundTop = 5, kVolumeTop = 25;
// The language's row, beside the timer mode's box.
constexpr int kLanguageTop = 21, kLanguageLabelDrop = 3;

// Bounds in the groups' tables count from the corner of the options panel, not of the window, so a
// group can be moved by its OptionsBounds alone. The slider starts at -1, -4, slightly outside the
// panel's corner. Its range of 0 to 255 is that of a Windows alpha value, and the wheel has
// handlers of its own beside the one for a change. Captions here and below are keys for texts, not
// the words shown.
const TControlRow<TSettingsWindow> kAlphaControls[] = {
    Slider{.Field = &TSettingsWindow::OpacitySlider,
           .Place = {.Name = "OpacitySlider", .Bounds = {-1, -4, 89, 35}},
           .Range = {.MinValue = 0, .MaxValue = 255, .Increment = 1, .Value = 127},
           .OnChange = &TSettingsWindow::OpacitySliderChange,
           .OnMouseWheelDown = &TSettingsWindow::OpacitySliderMouseWheelDown,
           .OnMouseWheelUp = &TSettingsWindow::OpacitySliderMouseWheelUp},
    Label{.Field = &TSettingsWindow::OpacityLabel,
          .Place = {.Name = "OpacityLabel",
                    .Bounds = {88, 4, 133, 13},
                    .Caption = "settings.alpha.opacity",
                    .Font = &kOption}},
    CheckBox{.Field = &TSettingsWindow::AlphaBlendBox,
             .Place = {.Name = "AlphaBlendBox",
                       .Bounds = {7, 26, 265, 15},
                       .Caption = "settings.alpha.box",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::AlphaBlendBoxClick}},
};

// The main window's file has an array of the same name; both are in unnamed namespaces, so they do
// not clash. The list is 16 pixels high with items of 12, so it shows a single skin at a time. The
// label's caption key is also the group's ReaderName further down, so changing that text changes
// what both say.
const TControlRow<TSettingsWindow> kSkinControls[] = {
    Label{.Field = &TSettingsWindow::SkinChoiceLabel,
          .Place = {.Name = "SkinChoiceLabel",
                    .Bounds = {7, 9, 76, 13},
                    .Caption = "settings.skin.name",
                    .Font = &kOption}},
    CheckBox{.Field = &TSettingsWindow::ReadSkinIniBox,
             .Place = {.Name = "ReadSkinIniBox",
                       .Bounds = {88, 2, 79, 15},
                       .Caption = "settings.skin.readDescription",
                       .Font = &kSmallOption,
                       .OnClick = &TSettingsWindow::ReadSkinIniBoxClick}},
    ListBox{.Field = &TSettingsWindow::SkinList,
            .Place = {.Name = "SkinList",
                      .Bounds = {5, 25, 140, 16},
                      .Font = &kList,
                      .OnClick = &TSettingsWindow::SkinListClick},
            .ItemHeight = 12},
};

// The seven radio buttons share one click handler, which therefore has to find out for itself
// which of them was chosen; the eighth place, Choice(1, 3), stays empty. A label sits kLabelDrop
// below its field's top, which centres it: (17 - 13) / 2 = 2. The program and arguments fields
// report when they are left, while the warning field also reports every change. The last row ends
// at 117 + 17 = 134, inside the panel's 138.
const TControlRow<TSettingsWindow> kPowerOffControls[] = {
    CheckBox{.Field = &TSettingsWindow::PowerOffBox,
             .Place = {.Name = "PowerOffBox",
                       .Bounds = {7, 5, 266, 15},
                       .Caption = "settings.powerOff.box",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::PowerOffBoxClick}},
    CheckBox{.Field = &TSettingsWindow::LightShutdownBox,
             .Place = {.Name = "LightShutdownBox",
                       .Bounds = {7, 22, 367, 15},
                       .Caption = "settings.powerOff.lightShutdown",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::LightShutdownBoxClick}},
    RadioButton{.Field = &TSettingsWindow::PowerOffChoice,
                .Place = {.Name = "PowerOffChoice",
                          .Bounds = Choice(0, 0),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::RestartChoice,
                .Place = {.Name = "RestartChoice",
                          .Bounds = Choice(0, 1),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::SleepChoice,
                .Place = {.Name = "SleepChoice",
                          .Bounds = Choice(0, 2),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::HibernateChoice,
                .Place = {.Name = "HibernateChoice",
                          .Bounds = Choice(0, 3),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::LockChoice,
                .Place = {.Name = "LockChoice",
                          .Bounds = Choice(1, 0),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::SignOutChoice,
                .Place = {.Name = "SignOutChoice",
                          .Bounds = Choice(1, 1),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    RadioButton{.Field = &TSettingsWindow::StartProgramChoice,
                .Place = {.Name = "StartProgramChoice",
                          .Bounds = Choice(1, 2),
                          .Font = &kOption,
                          .OnClick = &TSettingsWindow::EndActionChoiceClick}},
    Label{.Field = &TSettingsWindow::ProgramLabel,
          .Place = {.Name = "ProgramLabel",
                    .Bounds = {7, kProgramTop + kLabelDrop, 67, 13},
                    .Caption = "settings.powerOff.program",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::ProgramEdit,
         .Place = {.Name = "ProgramEdit", .Bounds = {75, kProgramTop, 143, kFieldHeight}, .Font = &kOption},
         .OnExit = &TSettingsWindow::ProgramEditExit},
    Button{.Field = &TSettingsWindow::ProgramBrowseButton,
           .Place = {.Name = "ProgramBrowseButton",
                     .Bounds = {220, kProgramTop, 22, kFieldHeight},
                     .Caption = "settings.powerOff.browse",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::ProgramBrowseButtonClick}},
    Label{.Field = &TSettingsWindow::ArgumentsLabel,
          .Place = {.Name = "ArgumentsLabel",
                    .Bounds = {250, kProgramTop + kLabelDrop, 68, 13},
                    .Caption = "settings.powerOff.arguments",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::ArgumentsEdit,
         .Place = {.Name = "ArgumentsEdit", .Bounds = {318, kProgramTop, 80, kFieldHeight}, .Font = &kOption},
         .OnExit = &TSettingsWindow::ArgumentsEditExit},
    Label{.Field = &TSettingsWindow::WarningLabel,
          .Place = {.Name = "WarningLabel",
                    .Bounds = {7, kWarningTop + kLabelDrop, 116, 13},
                    .Caption = "settings.powerOff.warning",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::WarningEdit,
         .Place = {.Name = "WarningEdit", .Bounds = {124, kWarningTop, 34, kFieldHeight}, .Font = &kOption},
         .NumbersOnly = true,
         .OnChange = &TSettingsWindow::WarningEditChange,
         .OnExit = &TSettingsWindow::WarningEditExit},
    Label{.Field = &TSettingsWindow::WarningUnitLabel,
          .Place = {.Name = "WarningUnitLabel",
                    .Bounds = {162, kWarningTop + kLabelDrop, 170, 13},
                    .Caption = "settings.powerOff.warningUnit",
                    .Font = &kOption}},
};

// The hotkeys' group: a line for each action, its label, its field and what the system said of it.
constexpr int kHotkeyLinesTop = 4, kHotkeyLineStep = 17, kHotkeyLabelLeft = 7, kHotkeyFieldLeft = 117,
              kHotkeyFieldWidth = 112, kHotkeyStateLeft = 233;

// An action's line: its controls' names and its label's caption.
struct THotkeyLineTexts {
  // The first three are names of controls, and they should differ from line to line. All four
  // members point to string literals, so the struct owns nothing and can be copied freely.
  const char* Label;
  // Names the key field in the middle of the line, the one control of the three that the user
  // edits.
  const char* Field;
  // Names the label at the end of the line. It gets no caption from this struct, because its text
  // depends on what happened to the hotkey.
  const char* State;
  // The text key for the first label alone; the other two controls of the line are built without a
  // caption.
  const char* Caption;
};

// Looks up the fixed texts of one action for HotkeyLines, which calls it once for each line. A new
// action needs a case of its own here: without one it would fall through to the preset's texts,
// and two lines would then carry the same control names.
THotkeyLineTexts HotkeyLineTexts(THotkeyAction action) {
  // There is no default case, so a compiler that warns about enumerators left out of a switch can
  // point to an action that was added but not handled.
  switch (action) {
    case THotkeyAction::ShowHide:
      // The control names use a shorter stem than the action, Show for ShowHide, and the caption
      // key follows the same stem.
      return {"HotkeyShowLabel", "HotkeyShowField", "HotkeyShowState", "settings.hotkeys.show"};
    case THotkeyAction::StartStop:
      return {"HotkeyStartStopLabel", "HotkeyStartStopField", "HotkeyStartStopState",
              "settings.hotkeys.startStop"};
    case THotkeyAction::PauseResume:
      // One line serves both directions, pausing and resuming, although its names mention just the
      // first.
      return {"HotkeyPauseLabel", "HotkeyPauseField", "HotkeyPauseState", "settings.hotkeys.pause"};
    case THotkeyAction::AddFiveMinutes:
      return {"HotkeyAddFiveLabel", "HotkeyAddFiveField", "HotkeyAddFiveState", "settings.hotkeys.addFive"};
    // Leaves the switch for the return below it. That way the function ends in a return on all
    // paths, including a value that matches no case.
    case THotkeyAction::FirstPreset:
      break;
  }
  // The texts for FirstPreset, reached through the break above.
  return {"HotkeyPresetLabel", "HotkeyPresetField", "HotkeyPresetState", "settings.hotkeys.preset"};
}

// Returns a reference to the pointer stored in the window, not a copy of it, so that whoever
// builds the label can store it there. Most rows name their member directly with a pointer to
// member, but C++ has no such pointer to a member of an array's element; this function together
// with a line number takes its place. The line must be one the window has, as the index is not
// checked.
TLabel*& HotkeyLabel(TSettingsWindow& window, size_t line) { return window.HotkeyLines[line].Label; }
// The same for the line's key field. It needs a function of its own because the type of the
// pointer differs from the labels'.
THotKey*& HotkeyField(TSettingsWindow& window, size_t line) { return window.HotkeyLines[line].Field; }
// The same type as HotkeyLabel but another member: exchanging the two in a row would still compile
// and would put the state's label where the caption's belongs.
TLabel*& HotkeyState(TSettingsWindow& window, size_t line) { return window.HotkeyLines[line].State; }

// Builds the hotkey group's rows in a loop, as its lines differ just in texts and height. For each
// action it adds three rows, label, field and state, in that order, which is also their order as
// children of the panel. The window's member of the same name holds the finished controls; this
// function makes the rows that describe them.
Rows HotkeyLines() {
  Rows rows;
  for (size_t line = 0; line < kHotkeyActions.size(); ++line) {
    // The struct is gone at the end of each pass, but the rows may keep the pointers taken from
    // it, because these lead to literals that last for the whole run.
    const THotkeyLineTexts texts = HotkeyLineTexts(kHotkeyActions[line]);
    // The line at index 2 starts at 4 + 2 * 17 = 38. The step equals the height of a field, so the
    // fields stand directly under each other. The line at index 4 ends at 72 + 17 = 89, inside the
    // panel's 92; another one after it would reach 106 and need a higher panel. The cast keeps the
    // sum in int instead of mixing it with the unsigned size_t.
    const int top = kHotkeyLinesTop + static_cast<int>(line) * kHotkeyLineStep;
    // The width is worked out from the columns: 117 - 7 - 2 = 108, so the label ends two pixels
    // before the field and follows when either column is moved.
    rows.push_back(Label{
        .Field = {HotkeyLabel, line},
        .Place = {.Name = texts.Label,
                  .Bounds = {kHotkeyLabelLeft, top + kLabelDrop, kHotkeyFieldLeft - kHotkeyLabelLeft - 2, 13},
                  .Caption = texts.Caption,
                  .Font = &kOption}});
    // The lines share one change handler, so it has to find the line from the control or go
    // through all of them. The field ends at 117 + 112 = 229, four pixels before the state's label
    // at 233.
    rows.push_back(HotKey{.Field = {HotkeyField, line},
                          .Place = {.Name = texts.Field,
                                    .Bounds = {kHotkeyFieldLeft, top, kHotkeyFieldWidth, kFieldHeight},
                                    .Font = &kOption},
                          .OnChange = &TSettingsWindow::HotkeyFieldChange});
    // Built without a caption, so it starts empty. It ends at 233 + 170 = 403, which leaves the
    // panel's arrow at 425 free.
    rows.push_back(Label{
        .Field = {HotkeyState, line},
        .Place = {
            .Name = texts.State, .Bounds = {kHotkeyStateLeft, top + kLabelDrop, 170, 13}, .Font = &kOption}});
  }
  return rows;
}

// Filled once while the program starts. Objects in one file are initialised in the order they are
// written, so this has to stay above kControls, which uses it for the hotkeys group; placed below,
// it would still be empty when that table is built. Being const, it is not resized later, so
// references into it stay valid.
const Rows kHotkeysControls = HotkeyLines();

// The language's label uses a drop of 3 instead of 2 because the combo box is 19 pixels high, not
// 17: (19 - 13) / 2 = 3. The row fits closely: the timer mode's box ends at 140, the label runs
// from 146 to 206, the list from 208 to 314, and the panel's arrow starts at 318. A longer caption
// for one of them takes its room from the others.
const TControlRow<TSettingsWindow> kOtherControls[] = {
    CheckBox{.Field = &TSettingsWindow::AutorunBox,
             .Place = {.Name = "AutorunBox",
                       .Bounds = {7, 5, 252, 15},
                       .Caption = "settings.other.autorun",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::AutorunBoxClick}},
    CheckBox{.Field = &TSettingsWindow::TimerModeBox,
             .Place = {.Name = "TimerModeBox",
                       .Bounds = {7, 22, 133, 15},
                       .Caption = "settings.other.timerMode",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::TimerModeBoxClick}},
    Label{.Field = &TSettingsWindow::LanguageLabel,
          .Place = {.Name = "LanguageLabel",
                    .Bounds = {146, kLanguageTop + kLanguageLabelDrop, 60, 13},
                    .Caption = "settings.other.language",
                    .Font = &kOption}},
    // In the skin list's face: the languages' own names fit its field. Its character set is the language
    // in use's, so the chosen row reads right; for the other scripts' rows the system links in a face
    // that has them (Windows does; Wine, without such links, shows boxes for the Chinese and Japanese
    // names under the other languages).
    ComboBox{.Field = &TSettingsWindow::LanguageList,
             .Place = {.Name = "LanguageList",
                       .Bounds = {208, kLanguageTop, 106, 19},
                       .Font = &kList,
                       .OnClick = &TSettingsWindow::LanguageListClick}},
};

// The name and words fields have no handler, unlike the window's other edit fields: typing in them
// calls nothing, and it is the buttons' handlers that act. The list is 50 pixels high with items
// of 12, so it shows four presets and leaves two pixels. The bottom row's buttons span 5 to 71, 73
// to 139 and 141 to 204, and the last must stay short of the arrow at 208. The fields end at 110 +
// 118 = 228, inside the panel's 235.
const TControlRow<TSettingsWindow> kPresetsControls[] = {
    ListBox{.Field = &TSettingsWindow::PresetList,
            .Place = {.Name = "PresetList",
                      .Bounds = {5, 4, 100, 50},
                      .Font = &kList,
                      .OnClick = &TSettingsWindow::PresetListClick},
            .ItemHeight = 12},
    Button{.Field = &TSettingsWindow::PresetUpButton,
           .Place = {.Name = "PresetUpButton",
                     .Bounds = {5, kPresetOrderTop, 49, kPresetButtonHeight},
                     .Caption = "settings.presets.up",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::PresetUpButtonClick}},
    Button{.Field = &TSettingsWindow::PresetDownButton,
           .Place = {.Name = "PresetDownButton",
                     .Bounds = {56, kPresetOrderTop, 49, kPresetButtonHeight},
                     .Caption = "settings.presets.down",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::PresetDownButtonClick}},
    Label{.Field = &TSettingsWindow::PresetNameLabel,
          .Place = {.Name = "PresetNameLabel",
                    .Bounds = {kPresetFieldsLeft, 2, kPresetFieldsWidth, 13},
                    .Caption = "settings.presets.nameLabel",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::PresetNameEdit,
         .Place = {.Name = "PresetNameEdit",
                   .Bounds = {kPresetFieldsLeft, 15, kPresetFieldsWidth, kFieldHeight},
                   .Font = &kOption}},
    Label{.Field = &TSettingsWindow::PresetWordsLabel,
          .Place = {.Name = "PresetWordsLabel",
                    .Bounds = {kPresetFieldsLeft, 33, kPresetFieldsWidth, 13},
                    .Caption = "settings.presets.wordsLabel",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::PresetWordsEdit,
         .Place = {.Name = "PresetWordsEdit",
                   .Bounds = {kPresetFieldsLeft, 46, kPresetFieldsWidth, kFieldHeight},
                   .Font = &kOption}},
    Button{.Field = &TSettingsWindow::PresetAddButton,
           .Place = {.Name = "PresetAddButton",
                     .Bounds = {5, kPresetButtonsTop, 66, kPresetButtonHeight},
                     .Caption = "settings.presets.add",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::PresetAddButtonClick}},
    Button{.Field = &TSettingsWindow::PresetChangeButton,
           .Place = {.Name = "PresetChangeButton",
                     .Bounds = {73, kPresetButtonsTop, 66, kPresetButtonHeight},
                     .Caption = "settings.presets.change",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::PresetChangeButtonClick}},
    Button{.Field = &TSettingsWindow::PresetRemoveButton,
           .Place = {.Name = "PresetRemoveButton",
                     .Bounds = {141, kPresetButtonsTop, 63, kPresetButtonHeight},
                     .Caption = "settings.presets.remove",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::PresetRemoveButtonClick}},
};

// The browse button takes its caption from the same key as the one for the program in the
// power-off group, so the two always read alike. The volume's field reports each change and also
// when it is left, as the warning's does, while the sound's path reports just when it is left. The
// rising box starts one pixel below its row's top because it is 15 high beside fields of 17. It
// ends at 256 + 118 = 374, before the arrow at 380.
const TControlRow<TSettingsWindow> kNotifyControls[] = {
    Label{.Field = &TSettingsWindow::SoundLabel,
          .Place = {.Name = "SoundLabel",
                    .Bounds = {7, kSoundTop + kLabelDrop, 41, 13},
                    .Caption = "settings.sound.label",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::SoundEdit,
         .Place = {.Name = "SoundEdit", .Bounds = {50, kSoundTop, 180, kFieldHeight}, .Font = &kOption},
         .OnExit = &TSettingsWindow::SoundEditExit},
    Button{.Field = &TSettingsWindow::SoundBrowseButton,
           .Place = {.Name = "SoundBrowseButton",
                     .Bounds = {232, kSoundTop, 22, kFieldHeight},
                     .Caption = "settings.powerOff.browse",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::SoundBrowseButtonClick}},
    Button{.Field = &TSettingsWindow::SoundTestButton,
           .Place = {.Name = "SoundTestButton",
                     .Bounds = {258, kSoundTop, 84, kFieldHeight},
                     .Caption = "settings.sound.test",
                     .Font = &kOption,
                     .OnClick = &TSettingsWindow::SoundTestButtonClick}},
    Label{.Field = &TSettingsWindow::VolumeLabel,
          .Place = {.Name = "VolumeLabel",
                    .Bounds = {7, kVolumeTop + kLabelDrop, 100, 13},
                    .Caption = "settings.sound.volume",
                    .Font = &kOption}},
    Edit{.Field = &TSettingsWindow::VolumeEdit,
         .Place = {.Name = "VolumeEdit", .Bounds = {110, kVolumeTop, 34, kFieldHeight}, .Font = &kOption},
         .NumbersOnly = true,
         .OnChange = &TSettingsWindow::VolumeEditChange,
         .OnExit = &TSettingsWindow::VolumeEditExit},
    Label{.Field = &TSettingsWindow::VolumeUnitLabel,
          .Place = {.Name = "VolumeUnitLabel",
                    .Bounds = {148, kVolumeTop + kLabelDrop, 105, 13},
                    .Caption = "settings.sound.volumeUnit",
                    .Font = &kOption}},
    CheckBox{.Field = &TSettingsWindow::RisingBox,
             .Place = {.Name = "RisingBox",
                       .Bounds = {256, kVolumeTop + 1, 118, 15},
                       .Caption = "settings.sound.rising",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::RisingBoxClick}},
    CheckBox{.Field = &TSettingsWindow::NotifyBox,
             .Place = {.Name = "NotifyBox",
                       .Bounds = {7, 45, 300, 15},
                       .Caption = "settings.notify.box",
                       .Font = &kOption,
                       .OnClick = &TSettingsWindow::NotifyBoxClick}},
};

// The order of the rows is the order in which the controls lie over each other: the background
// comes first, so that everything else is above it, and a later group covers an earlier one where
// they meet. The version's label has no size of its own and grows with its text, while the two
// dots stand at fixed places, 525 and 581; a change to that label's left edge or font therefore
// means moving the dots as well. The three groups that unfold to the left have panels ending at
// 640, the window's right edge, as their tabs do: 235 + 405 for two of them, 297 + 343 for the
// other.
const TControlRow<TSettingsWindow> kControls[] = {
    // The about area.
    Picture{.Field = &TSettingsWindow::AboutBackground,
            .Place = {.Name = "AboutBackground", .Bounds = {0, 0, 640, 192}},
            .Picture = "AboutBackground.bmp",
            .Stretch = true},
    ShadowLabel{.Field = &TSettingsWindow::ProductLabel,
                .Place = {.Name = "ProductLabel",
                          .Bounds = {7, 0, 400, 44},
                          .Caption = "program.name",
                          .Font = &kProduct}},
    Panel{.Field = &TSettingsWindow::AboutRule,
          .Place = {.Name = "AboutRule", .Bounds = {17, 36, 391, 5}},
          .Color = clGray,
          .BevelOuter = TPanelBevel::bvNone},
    Label{.Field = &TSettingsWindow::MemoryLabel,
          .Place = {.Name = "MemoryLabel",
                    .Bounds = {27, 42, 239, 23},
                    .Caption = "settings.about.memory",
                    .Font = &kMemory}},
    Label{.Field = &TSettingsWindow::MyMemoryLabel,
          .Place = {.Name = "MyMemoryLabel",
                    .Bounds = {29, 59, 422, 23},
                    .Caption = "settings.about.myMemory",
                    .Font = &kMemory}},
    Label{.Field = &TSettingsWindow::YourMemoryLabel,
          .Place = {.Name = "YourMemoryLabel",
                    .Bounds = {29, 72, 414, 23},
                    .Caption = "settings.about.yourMemory",
                    .Font = &kMemory}},
    ShadowLabel{.Field = &TSettingsWindow::AuthorLabel,
                .Place = {.Name = "AuthorLabel",
                          .Bounds = {413, 2, 227, 35},
                          .Caption = "settings.about.author",
                          .Font = &kAuthor},
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    // The version, "v" and the date with the dots in its gaps: four pixels left of where it stood, where
    // the date in the program's own face ran past the window's right edge.
    ShadowLabel{.Field = &TSettingsWindow::VersionPrefixLabel,
                .Place = {.Name = "VersionPrefixLabel",
                          .Bounds = {418, 33, 17, 29},
                          .Caption = "settings.about.versionPrefix",
                          .Font = &kV},
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::VersionLabel,
                .Place = {.Name = "VersionLabel", .Bounds = {439, 28, 0, 0}, .Font = &kVersion},
                .AutoSize = true,
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::FirstDotLabel,
                .Place = {.Name = "FirstDotLabel",
                          .Bounds = {525, 28, 11, 37},
                          .Caption = "settings.about.dot",
                          .Font = &kDot},
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::SecondDotLabel,
                .Place = {.Name = "SecondDotLabel",
                          .Bounds = {581, 28, 11, 37},
                          .Caption = "settings.about.dot",
                          .Font = &kDot},
                .ShadowColor = clWhite,
                .ShadowSize = 3},
    ShadowLabel{.Field = &TSettingsWindow::AddressLabel,
                .Place = {.Name = "AddressLabel",
                          .Bounds = {62, 136, 82, 11},
                          .Caption = "settings.about.address",
                          .Font = &kAddress},
                .ShadowSize = 0},
    // The product's version number, below the date (the window gives it its text).
    Label{.Field = &TSettingsWindow::ProductVersionLabel,
          .Place = {.Name = "ProductVersionLabel", .Bounds = {446, 70, 160, 23}, .Font = &kMemory}},

    // Alpha blending.
    FoldOutGroup{.Name = "Alpha",
                 .Tab = &TSettingsWindow::AlphaTab,
                 .TabArrow = &TSettingsWindow::AlphaTabArrow,
                 .Options = &TSettingsWindow::AlphaOptions,
                 .OptionsArrow = &TSettingsWindow::AlphaOptionsArrow,
                 .TabBounds = {0, 144, 26, 45},
                 .TabArrowAt = {2, 10},
                 .OptionsBounds = {0, 144, 297, 45},
                 .OptionsArrowAt = {270, 10},
                 .Hint = "settings.alpha.hint",
                 .Controls = kAlphaControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.alpha.name",
                 .ReaderDescription = "settings.alpha.description"},

    // Skin choice.
    FoldOutGroup{.Name = "Skin",
                 .Tab = &TSettingsWindow::SkinTab,
                 .TabArrow = &TSettingsWindow::SkinTabArrow,
                 .Options = &TSettingsWindow::SkinOptions,
                 .OptionsArrow = &TSettingsWindow::SkinOptionsArrow,
                 .TabBounds = {0, 93, 26, 45},
                 .TabArrowAt = {2, 10},
                 .OptionsBounds = {0, 93, 186, 45},
                 .OptionsArrowAt = {159, 11},
                 .Hint = "settings.skin.hint",
                 .Controls = kSkinControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.skin.name"},

    // Power-off options; the options grown upwards from the tab's row over the about area: their bottom
    // and right edges are the tab's.
    FoldOutGroup{.Name = "PowerOff",
                 .Tab = &TSettingsWindow::PowerOffTab,
                 .TabArrow = &TSettingsWindow::PowerOffTabArrow,
                 .Options = &TSettingsWindow::PowerOffOptions,
                 .OptionsArrow = &TSettingsWindow::PowerOffOptionsArrow,
                 .TabBounds = {614, 97, 26, 40},
                 .TabArrowAt = {2, 8},
                 .OptionsBounds = {235, 0, 405, 138},
                 .OptionsArrowAt = {380, 8},
                 .UnfoldsLeft = true,
                 .Hint = "settings.powerOff.hint",
                 .OptionsArrowHinted = true,
                 .Controls = kPowerOffControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.powerOff.name"},

    // The global hotkeys: a tab on the bottom edge below the power-off group, where the other options'
    // panel covers it when open (so before that group in child order); its options between the left
    // and the right edges' tabs, over the lower groups' panels.
    FoldOutGroup{.Name = "Hotkeys",
                 .Tab = &TSettingsWindow::HotkeysTab,
                 .TabArrow = &TSettingsWindow::HotkeysTabArrow,
                 .Options = &TSettingsWindow::HotkeysOptions,
                 .OptionsArrow = &TSettingsWindow::HotkeysOptionsArrow,
                 .TabBounds = {300, 163, 26, 29},
                 .TabArrowAt = {2, 2},
                 .OptionsBounds = {30, 100, 455, 92},
                 .OptionsArrowAt = {425, 38},
                 .Hint = "settings.hotkeys.hint",
                 .Controls = kHotkeysControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.hotkeys.name"},

    // Other options; the options grown to the left and upwards for the language, up to the alpha group's
    // panel and the power-off group's: their bottom and right edges are the tab's.
    FoldOutGroup{.Name = "Other",
                 .Tab = &TSettingsWindow::OtherTab,
                 .TabArrow = &TSettingsWindow::OtherTabArrow,
                 .Options = &TSettingsWindow::OtherOptions,
                 .OptionsArrow = &TSettingsWindow::OtherOptionsArrow,
                 .TabBounds = {614, 143, 26, 40},
                 .TabArrowAt = {2, 8},
                 .OptionsBounds = {297, 139, 343, 45},
                 .OptionsArrowAt = {318, 10},
                 .UnfoldsLeft = true,
                 .Hint = "settings.other.hint",
                 .OptionsArrowHinted = true,
                 .Controls = kOtherControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.other.name"},

    // The user's presets: a tab on the left edge above the skin's, its options over the about area up
    // to the skin group and the power-off group's panel.
    FoldOutGroup{.Name = "Presets",
                 .Tab = &TSettingsWindow::PresetsTab,
                 .TabArrow = &TSettingsWindow::PresetsTabArrow,
                 .Options = &TSettingsWindow::PresetsOptions,
                 .OptionsArrow = &TSettingsWindow::PresetsOptionsArrow,
                 .TabBounds = {0, 46, 26, 45},
                 .TabArrowAt = {2, 10},
                 .OptionsBounds = {0, 0, 235, 92},
                 .OptionsArrowAt = {208, 65},
                 .Hint = "settings.presets.hint",
                 .Controls = kPresetsControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.presets.name"},

    // Sound and notification: a tab on the right edge above the power-off group's and below the version's
    // date, which it would cover higher up (so shorter than the others), after that group's
    // panel in child order, so that it lies above the panel when that is open (its corner there is
    // empty); its options fold the power-off group, which they lie over.
    FoldOutGroup{.Name = "Notify",
                 .Tab = &TSettingsWindow::NotifyTab,
                 .TabArrow = &TSettingsWindow::NotifyTabArrow,
                 .Options = &TSettingsWindow::NotifyOptions,
                 .OptionsArrow = &TSettingsWindow::NotifyOptionsArrow,
                 .TabBounds = {614, 66, 26, 29},
                 .TabArrowAt = {2, 2},
                 .OptionsBounds = {235, 30, 405, 65},
                 .OptionsArrowAt = {380, 20},
                 .UnfoldsLeft = true,
                 .Hint = "settings.notify.hint",
                 .OptionsArrowHinted = true,
                 .Controls = kNotifyControls,
                 .OnClick = &TSettingsWindow::FoldOutClick,
                 .ReaderName = "settings.notify.name"},
};

}  // namespace

// Brings the tables together: the description leads to kControls, its groups lead to their own
// tables, and the rows lead to fonts and to members of the window. No Left or Top is given, as the
// window is centred. The client size equals the background's 640 by 192, and the tabs and panels
// stay within it; with AutoSize on, a control placed beyond that edge could make the window
// larger, so the picture's bounds and these two numbers should change together.
const TFormDescription<TSettingsWindow> kSettingsWindowDescription{
    .Name = "Form2",
    .Caption = "settings.caption",
    .BorderStyle = TFormBorderStyle::bsSizeToolWin,
    .ClientWidth = 640,
    .ClientHeight = 192,
    .Centred = true,
    .AutoSize = true,
    .DialogKeys = true,
    .WindowClassName = kSettingsWindowClassName,
    .Font = &kWindow,
    .Controls = kControls,
    .OnActivate = &TSettingsWindow::FormActivate,
    .OnClose = &TSettingsWindow::FormClose,
};
