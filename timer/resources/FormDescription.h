// A window described as data: its own properties, its controls, its skin surface with the skin
// controls in child order, its timer, its popup menu, its message bindings and its events. Rows are plain
// structs filled with designated initializers; BuildForm (FormBuilder.h) makes the window from them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <variant>

#include "framework/base/FontDesc.h"
#include "framework/win/CheckBox.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/Label.h"
#include "framework/win/ListBox.h"
#include "framework/win/Panel.h"
#include "framework/win/PopupMenu.h"
#include "framework/win/RxLabel.h"
#include "framework/win/RxSlider.h"
#include "framework/win/Timer.h"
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

// A skin label or a skin button, by the field it is given: the form's field that refers to it.
template <typename Form>
struct TSkinControlRow {
  const char* Name;
  TVsLabel* Form::*Label = nullptr;
  TVsButton* Form::*Button = nullptr;
  TBounds Bounds;
  // Labels.
  const char* Caption = "";
  const TFontDesc* Font = nullptr;
  bool AutoSize = false;
  // Buttons.
  const char* GraphicName = "";
  int ClipWidth = 0, ClipHeight = 0;
  TColor MaskColor = clNone;
  TVsButtonStyle Style = TVsButtonStyle::bsButton;
  TClickHandler<Form> OnClick = nullptr;
  TMouseHandler<Form> OnMouseDown = nullptr;
  TMouseHandler<Form> OnMouseUp = nullptr;
};

// A control of the form's own kind (not a skin control), by the field it is given: the field's type
// says which control the row makes.
template <typename Form>
using TControlField = std::variant<TLabel * Form::*, TRxLabel * Form::*, TPanel * Form::*, TImage * Form::*,
                                   TCheckBox * Form::*, TListBox * Form::*, TRxSlider * Form::*>;

struct TSliderRange {
  int MinValue = 0, MaxValue = 100, Increment = 10;
  TSliderOptions Options = soShowPoints | soSmooth;
  int Value = 0;
};

// A control on the form itself or on one of its panels (which comes before it).
template <typename Form>
struct TControlRow {
  const char* Name;
  TControlField<Form> Field;
  TPanel* Form::*Parent = nullptr;
  TBounds Bounds;
  const char* Caption = "";
  const TFontDesc* Font = nullptr;  // none: the form's
  bool Visible = true;
  bool AutoSize = false;
  // Shown as a tooltip when not empty.
  const char* Hint = "";
  // Shadow labels.
  TColor ShadowColor = clBtnHighlight;
  int ShadowSize = 1;
  // Panels.
  TColor Color = clBtnFace;
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;
  int BevelWidth = 1;
  bool TabStop = false;
  // Pictures: the program's RCDATA resource holding the BMP file.
  int Picture = 0;
  bool Stretch = false;
  bool Transparent = false;
  // List boxes.
  int ItemHeight = 13;
  // Sliders.
  TSliderRange Slider = {};
  TClickHandler<Form> OnClick = nullptr;
  TClickHandler<Form> OnChange = nullptr;
  TWheelHandler<Form> OnMouseWheelDown = nullptr;
  TWheelHandler<Form> OnMouseWheelUp = nullptr;
};

template <typename Form>
struct TMenuItemRow {
  const char* Name;
  TMenuItem* Form::*Field;
  const char* Caption;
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
  const char* Caption;
  TFormBorderStyle BorderStyle = TFormBorderStyle::bsSingle;
  TFormStyle FormStyle = TFormStyle::fsNormal;
  int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
  // Centred on the screen instead of placed at Left, Top.
  bool Centred = false;
  // Sized to its controls, and not by the user.
  bool AutoSize = false;
  // Tab, the arrows and Escape work as in a dialog.
  bool DialogKeys = false;
  uint8_t AlphaBlendValue = 255;
  const TFontDesc* Font = nullptr;  // none: the platform's default

  // In child order.
  std::span<const TControlRow<Form>> Controls = {};

  // The skin surface filling the window, and its controls in child order.
  TVsSkin* Form::*Skin = nullptr;
  const char* SkinGraphicName = "";
  std::span<const TSkinControlRow<Form>> SkinControls = {};

  const char* TimerName = nullptr;
  TTimer* Form::*Timer = nullptr;
  UINT TimerInterval = 1000;
  TClickHandler<Form> OnTimer = nullptr;

  const char* PopupMenuName = nullptr;
  TPopupMenu* Form::*PopupMenu = nullptr;
  std::span<const TMenuItemRow<Form>> MenuItems = {};

  std::span<const TMessageRow<Form>> Messages = {};
  TClickHandler<Form> OnActivate = nullptr;
  void (Form::*OnClose)(TObject* sender, TCloseAction& action) = nullptr;
  void (Form::*OnCloseQuery)(TObject* sender, bool& canClose) = nullptr;
};
