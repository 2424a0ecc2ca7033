// The settings window's creation.
#include "Unit2.h"

#include "framework/win/IniFile.h"
#include "timer/Globals.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  Name = "Form2";
  FormCreate(this);
}

void TForm2::FormCreate(TObject*) {
  SettingsFile = new TIniFile(kSettingsFileName);  // lives until the process ends
}
