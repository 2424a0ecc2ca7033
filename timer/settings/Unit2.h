// TForm2: the settings and about window. Created hidden at start-up, after the main window; shown from
// the tray menu and hidden again by its close box. It keeps the registry accessor for the autorun value.
#pragma once

#include "framework/win/CheckBox.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/Label.h"
#include "framework/win/ListBox.h"
#include "framework/win/Panel.h"
#include "framework/win/Registry.h"
#include "framework/win/RxLabel.h"
#include "framework/win/RxSlider.h"

class TForm2 : public TForm {
 public:
  // Builds the window from its description, then runs FormCreate.
  explicit TForm2(TComponent* owner);

  // The about area.
  TImage* Image1 = nullptr;
  TRxLabel* RxLabel1 = nullptr;  // the author
  TRxLabel* RxLabel2 = nullptr;
  TRxLabel* RxLabel3 = nullptr;  // the version date
  TRxLabel* RxLabel4 = nullptr;
  TRxLabel* RxLabel5 = nullptr;
  TRxLabel* RxLabel6 = nullptr;  // the product name
  TRxLabel* RxLabel7 = nullptr;  // the web address
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TPanel* Panel3 = nullptr;
  // The four option groups: a tab panel and an options panel each.
  TPanel* Panel1 = nullptr;  // alpha blending
  TPanel* Panel2 = nullptr;
  TPanel* Panel9 = nullptr;  // skin choice
  TPanel* Panel8 = nullptr;
  TPanel* Panel6 = nullptr;  // power-off
  TPanel* Panel4 = nullptr;
  TPanel* Panel7 = nullptr;  // other options
  TPanel* Panel5 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image4 = nullptr;
  TImage* Image5 = nullptr;
  TImage* Image6 = nullptr;
  TImage* Image7 = nullptr;
  TImage* Image8 = nullptr;
  TImage* Image9 = nullptr;
  TRxSlider* RxSlider1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TCheckBox* CheckBox1 = nullptr;  // start with Windows
  TCheckBox* CheckBox2 = nullptr;  // alpha blending
  TCheckBox* CheckBox3 = nullptr;  // power off when the time is up
  TCheckBox* CheckBox4 = nullptr;  // timer mode
  TCheckBox* CheckBox5 = nullptr;  // power off without forcing programs to close
  TCheckBox* CheckBox6 = nullptr;  // read the skin's description
  TListBox* ListBox = nullptr;
  // Opens the machine-wide Run key; its root is set by FormCreate.
  TRegistry AutorunRegistry{KEY_ALL_ACCESS};

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void CheckBox1Click(TObject* sender);
  void CheckBox2Click(TObject* sender);
  void CheckBox3Click(TObject* sender);
  void CheckBox4Click(TObject* sender);
  void CheckBox5Click(TObject* sender);
  void CheckBox6Click(TObject* sender);
  void RxSlider1Change(TObject* sender);
  void RxSlider1MouseWheelDown(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled);
  void RxSlider1MouseWheelUp(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled);
  void ListBoxClick(TObject* sender);
  void Panel1Click(TObject* sender);
  void Panel2Click(TObject* sender);
  void Panel4Click(TObject* sender);
  void Panel5Click(TObject* sender);
  void Panel6Click(TObject* sender);
  void Panel7Click(TObject* sender);
  void Panel8Click(TObject* sender);
  void Panel9Click(TObject* sender);
};

extern TForm2* Form2;

// The class of Windows the program runs on: 1 to 5 for the systems without alpha blending (95, 98, ME,
// NT 3.x, NT 4.0), 6 and 7 for 2000 and XP, 0 for any other or when the system does not say.
int GetWindowsVersion();
// The same classes for a version as the system reports it.
int WindowsVersionClass(DWORD major, DWORD minor, DWORD platform);
