// TForm2: the settings and about window. Created hidden at start-up; its creation step creates
// the long-lived settings file. Its contents arrive with the settings window.
#pragma once

#include "framework/win/Form.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner);

  void FormCreate(TObject* sender);
};

extern TForm2* Form2;
