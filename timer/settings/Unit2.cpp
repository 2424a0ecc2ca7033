// The settings window's creation and the option check boxes shared with the main window.
#include "Unit2.h"

#include "framework/win/IniFile.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"

TForm2* Form2 = nullptr;

namespace {

TCheckBox* NewCheckBox(TForm2* form, const char* name, int left, int top, int width, const char* caption) {
  auto* box = new TCheckBox(form);
  box->Name = name;
  box->SetCaption(caption);
  box->SetBounds(left, top, width, 15);
  box->SetParent(form);
  return box;
}

}  // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  Name = "Form2";
  SetCaption("О   \" Т а й м е р е \"  v s  Н а с т р о й к и");
  SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
  SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
  SetClientSize(640, 192);
  // Centred on the desktop for its first showing; afterwards it stays where the user leaves it.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2,
            Width(), Height());
  CheckBox3 = NewCheckBox(this, "CheckBox3", 7, 5, 266, "Выключение ПЭВМ по истечении времени");
  CheckBox3->OnClick = [this](TObject* sender) { CheckBox3Click(sender); };
  CheckBox4 = NewCheckBox(this, "CheckBox4", 7, 22, 133, "Режим \"Таймер\"");
  CheckBox4->OnClick = [this](TObject* sender) { CheckBox4Click(sender); };
  FormCreate(this);
}

void TForm2::FormCreate(TObject*) {
  // With no sound to ring, the power-off option stays forced on.
  if (Form1->MediaPlayer1.Tag == 0) CheckBox3->SetEnabled(false);
  SettingsFile = new TIniFile(kSettingsFileName);  // lives until the process ends
}

void TForm2::CheckBox3Click(TObject*) {
  SettingsFile->WriteBool("Misc", "ShutDown", CheckBox3->Checked());
  Form1->M1->SetDown(CheckBox3->Checked());
}

void TForm2::CheckBox4Click(TObject*) {
  SettingsFile->WriteBool("Misc", "AsTimer", CheckBox4->Checked());
  TimerMode = CheckBox4->Checked();
  Form1->M2->SetDown(CheckBox4->Checked());
}
