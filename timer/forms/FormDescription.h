// A window described as data: its own properties, its controls, its skin surface with the skin
// controls in child order, its message bindings and its events; a menu's items (TMenuItemRow, built by
// BuildMenu) for whatever object owns the menu. Rows are plain
// structs filled with designated initializers; BuildForm (FormBuilder.h) makes the window from them.
// Captions and hints are keys of the program's texts (timer/texts/tables), so the window speaks the
// user's language and can speak another one later (ApplyTexts).
#pragma once

#include <windows.h>

#include <cstdint>
#include <ranges>
#include <span>
#include <variant>

#include "framework/base/FontDesc.h"
#include "framework/base/Geometry.h"
#include "framework/win/Button.h"
#include "framework/win/CheckBox.h"
#include "framework/win/ComboBox.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/HotKey.h"
#include "framework/win/Image.h"
#include "framework/win/Label.h"
#include "framework/win/ListBox.h"
#include "framework/win/Panel.h"
#include "framework/win/PopupMenu.h"
#include "framework/win/RadioButton.h"
#include "framework/win/RxLabel.h"
#include "framework/win/RxSlider.h"
#include "timer/forms/MainWindowSkin.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

template <typename Form>
using TClickHandler = void (Form::*)(TObject* sender);
template <typename Form>
using TMouseHandler = void (Form::*)(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
template <typename Form>
using TMessageHandler = void (Form::*)(TMessage& message);
template <typename Form>
using TWheelHandler = void (Form::*)(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled);

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where the form keeps a control it is built with: one of its fields, or the Index-th place that At
// finds in one of its lists (controls made once per entry of a list, such as a line per hotkey).
template <typename Form, typename Control>
struct TFormField {
  constexpr TFormField(Control* Form::*member) : Member(member) {}
  constexpr TFormField(Control*& (*at)(Form&, size_t), size_t index) : At(at), Index(index) {}
  Control*& In(Form& form) const { return Member ? form.*Member : At(form, Index); }

  Control* Form::*Member = nullptr;
  Control*& (*At)(Form&, size_t) = nullptr;
  size_t Index = 0;
};

// A skin label or a skin button, by the field it is given: the form's field that refers to it. Its name
// and picture come from the skin's list of controls (TSkinControlEntry), at the same place.
template <typename Form>
struct TSkinControlRow {
  TVsLabel* Form::*Label = nullptr;
  TVsButton* Form::*Button = nullptr;
  TBounds Bounds;
  // Labels: the display's first characters (digits), not a text of the tables.
  const char* Caption = "";
  const TFontDesc* Font = nullptr;
  bool AutoSize = false;
  // Buttons.
  int ClipWidth = 0, ClipHeight = 0;
  TColor MaskColor = clNone;
  TVsButtonStyle Style = TVsButtonStyle::bsButton;
  TClickHandler<Form> OnClick = nullptr;
  TMouseHandler<Form> OnMouseDown = nullptr;
  TMouseHandler<Form> OnMouseUp = nullptr;
};

struct TSliderRange {
  int MinValue = 0, MaxValue = 100, Increment = 10;
  TSliderOptions Options = soShowPoints | soSmooth;
  int Value = 0;
};

// What every control on the form itself or on one of its panels (which comes before it) has.
template <typename Form>
struct TControlPlace {
  const char* Name;
  TPanel* Form::*Parent = nullptr;
  TBounds Bounds;
  // The key of the caption's text; none: the window's code gives the control its caption (or text).
  const char* Caption = "";
  const TFontDesc* Font = nullptr;  // none: the form's
  bool Visible = true;
  // The key of the text shown as a tooltip; none: no tooltip.
  const char* Hint = "";
  TClickHandler<Form> OnClick = nullptr;
};

// One row kind per kind of control: the field it is given, its place, and what only its kind has.
template <typename Form>
struct TLabelRow {
  TFormField<Form, TLabel> Field;
  TControlPlace<Form> Place;
  bool AutoSize = false;
};

template <typename Form>
struct TShadowLabelRow {
  TFormField<Form, TRxLabel> Field;
  TControlPlace<Form> Place;
  bool AutoSize = false;
  TColor ShadowColor = clBtnHighlight;
  int ShadowSize = 1;
};

template <typename Form>
struct TPanelRow {
  TFormField<Form, TPanel> Field;
  TControlPlace<Form> Place;
  TColor Color = clBtnFace;
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;
  int BevelWidth = 1;
  bool TabStop = false;
};

template <typename Form>
struct TPictureRow {
  TFormField<Form, TImage> Field;
  TControlPlace<Form> Place;
  // The BMP file's name in the program's packed pictures.
  const char* Picture = nullptr;
  bool AutoSize = false;
  bool Stretch = false;
  bool Transparent = false;
};

template <typename Form>
struct TCheckBoxRow {
  TFormField<Form, TCheckBox> Field;
  TControlPlace<Form> Place;
};

template <typename Form>
struct TListBoxRow {
  TFormField<Form, TListBox> Field;
  TControlPlace<Form> Place;
  int ItemHeight = 13;
};

template <typename Form>
struct TSliderRow {
  TFormField<Form, TRxSlider> Field;
  TControlPlace<Form> Place;
  TSliderRange Range = {};
  TClickHandler<Form> OnChange = nullptr;
  TWheelHandler<Form> OnMouseWheelDown = nullptr;
  TWheelHandler<Form> OnMouseWheelUp = nullptr;
};

template <typename Form>
struct TButtonRow {
  TFormField<Form, TButton> Field;
  TControlPlace<Form> Place;
  // Pressed by Enter wherever the focus is on the form.
  bool Default = false;
};

// The place's caption is the field's first text.
template <typename Form>
struct TEditRow {
  TFormField<Form, TEdit> Field;
  TControlPlace<Form> Place;
  bool NumbersOnly = false;
  // The user changed the text; the user left the field.
  TClickHandler<Form> OnChange = nullptr;
  TClickHandler<Form> OnExit = nullptr;
};

// The radio buttons of one parent are one group.
template <typename Form>
struct TRadioButtonRow {
  TFormField<Form, TRadioButton> Field;
  TControlPlace<Form> Place;
};

// A drop-down list; the window's code gives it its rows. The place's height is the field's.
template <typename Form>
struct TComboBoxRow {
  TFormField<Form, TComboBox> Field;
  TControlPlace<Form> Place;
};

// The system's hot-key field; the window's code gives it its combination.
template <typename Form>
struct THotKeyRow {
  TFormField<Form, THotKey> Field;
  TControlPlace<Form> Place;
  // The user pressed another combination.
  TClickHandler<Form> OnChange = nullptr;
};

template <typename Form>
struct TFoldOutGroupRow;

template <typename Form>
using TControlRow =
    std::variant<TLabelRow<Form>, TShadowLabelRow<Form>, TPanelRow<Form>, TPictureRow<Form>,
                 TCheckBoxRow<Form>, TListBoxRow<Form>, TSliderRow<Form>, TButtonRow<Form>, TEditRow<Form>,
                 TRadioButtonRow<Form>, TComboBoxRow<Form>, THotKeyRow<Form>, TFoldOutGroupRow<Form>>;

// A group of options that folds out: a white tab on an edge of the window, with an arrow pointing where
// the group unfolds, and in its place, hidden until the tab is clicked, a white panel with a wider
// bevel holding the group's controls and an arrow pointing back. OnClick runs for a click on either
// panel or either arrow. In child order: the tab with its arrow, the panel, its controls, its arrow. The
// four are named by Name followed by "Tab", "TabArrow", "Options" and "OptionsArrow".
template <typename Form>
struct TFoldOutGroupRow {
  const char* Name;
  TPanel* Form::*Tab;
  TImage* Form::*TabArrow;
  TPanel* Form::*Options;
  TImage* Form::*OptionsArrow;
  TBounds TabBounds;
  TPoint TabArrowAt;  // the arrows are as large as their pictures
  TBounds OptionsBounds;
  TPoint OptionsArrowAt;
  // The tab lies on the right edge: its arrow points left.
  bool UnfoldsLeft = false;
  // The key of the tab's tooltip, which its arrow shows too, and the panel's arrow when it says so.
  const char* Hint = "";
  bool OptionsArrowHinted = false;
  // On the panel, which the rows need not name as their parent.
  std::span<const TControlRow<Form>> Controls = {};
  TClickHandler<Form> OnClick = nullptr;
  // A screen reader hears the group's name and description (keys of the texts; none: no description)
  // where the eye sees the letter-spaced hint.
  const char* ReaderName = "";
  const char* ReaderDescription = "";
};

// The fold-out groups among a form's rows, in child order.
template <typename Form>
auto FoldOutGroups(std::span<const TControlRow<Form>> rows) {
  return rows | std::views::filter([](const TControlRow<Form>& row) {
           return std::holds_alternative<TFoldOutGroupRow<Form>>(row);
         }) |
         std::views::transform([](const TControlRow<Form>& row) -> const TFoldOutGroupRow<Form>& {
           return std::get<TFoldOutGroupRow<Form>>(row);
         });
}

template <typename Form>
struct TMenuItemRow {
  const char* Name;
  // None for a separator, which the program never refers to.
  TMenuItem* Form::*Field = nullptr;
  // The key of the item's text; none: a separator line.
  const char* Caption = nullptr;
  bool Enabled = true;
  TClickHandler<Form> OnClick = nullptr;
};

// A message bound by number, or by the name the system registers it under.
template <typename Form>
struct TMessageRow {
  UINT Message = 0;
  const wchar_t* RegisteredName = nullptr;
  TMessageHandler<Form> Handler;
};

template <typename Form>
struct TFormDescription {
  const char* Name;
  // The key of the title's text; none: the window's code gives it its title.
  const char* Caption = nullptr;
  TFormBorderStyle BorderStyle = TFormBorderStyle::bsSingle;
  TFormStyle FormStyle = TFormStyle::fsNormal;
  int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
  // Centred on the screen instead of placed at Left, Top.
  bool Centred = false;
  // Sized to its controls, and not by the user.
  bool AutoSize = false;
  // Tab, the arrows and Escape work as in a dialog.
  bool DialogKeys = false;
  // Shown with the application's taskbar entry.
  bool ShowInTaskbar = true;
  // The window class other programs find the window by; none: the framework's.
  const wchar_t* WindowClassName = nullptr;
  uint8_t AlphaBlendValue = 255;
  const TFontDesc* Font = nullptr;  // none: the platform's default

  // In child order.
  std::span<const TControlRow<Form>> Controls = {};

  // The skin surface filling the window, its controls' names and pictures in child order (what skins
  // address), and each one's place and behaviour in the same order.
  TVsSkin* Form::*Skin = nullptr;
  const char* SkinGraphicName = "";
  std::span<const TSkinControlEntry> SkinEntries = {};
  std::span<const TSkinControlRow<Form>> SkinControls = {};

  std::span<const TMessageRow<Form>> Messages = {};
  TClickHandler<Form> OnActivate = nullptr;
  void (Form::*OnClose)(TObject* sender, TCloseAction& action) = nullptr;
  void (Form::*OnCloseQuery)(TObject* sender, bool& canClose) = nullptr;
};
