// The main window's description: its own properties and the skin controls in child order.
#pragma once

#include "framework/base/Colors.h"
#include "framework/win/PopupMenu.h"
#include "timer/skins/win/VsButtons.h"
#include "timer/skins/win/VsLabel.h"

class TForm1;
using TForm1Click = void (TForm1::*)(TObject* sender);
using TForm1Mouse = void (TForm1::*)(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

struct TForm1Properties {
  const char* Caption;
  int Left, Top, ClientWidth, ClientHeight;
};

enum class TSkinControlKind { Label, Button };
enum class TLabelFont { Digits, DigitShadow, Header };

struct TSkinControlDescription {
  TSkinControlKind Kind;
  const char* Name;
  // The main window's field that refers to the control (one of the two, by kind).
  TVsLabel* TForm1::*LabelField;
  TVsButton* TForm1::*ButtonField;
  int Left, Top, Width, Height;
  // Labels.
  const char* Caption;
  TLabelFont Font;
  bool AutoSize;
  // Buttons.
  const char* GraphicName;
  int ClipWidth, ClipHeight;
  TColor MaskColor;
  TVsButtonStyle Style;
  TForm1Click OnClick;
  TForm1Mouse OnMouseDown;
  TForm1Mouse OnMouseUp;
};

struct TMenuItemDescription {
  const char* Name;
  TMenuItem* TForm1::*Field;
  const char* Caption;
  bool Enabled;
  TForm1Click OnClick;
};

extern const TForm1Properties kForm1Properties;
extern const TSkinControlDescription kForm1SkinControls[19];
extern const TMenuItemDescription kPopupMenu1Items[4];
TFontDesc LabelFont(TLabelFont font);
