// TForm2: the settings and about window. Created hidden at start-up. Today it carries the two check
// boxes the main window's option switches keep in step with; the rest arrives with the settings window.
#pragma once

#include "framework/win/CheckBox.h"
#include "framework/win/Form.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner);

  TCheckBox* CheckBox3 = nullptr;  // power off when the time is up
  TCheckBox* CheckBox4 = nullptr;  // timer mode

  void FormCreate(TObject* sender);
  void CheckBox3Click(TObject* sender);
  void CheckBox4Click(TObject* sender);
};

extern TForm2* Form2;
