// The settings window's creation and the option check boxes shared with the main window.
#include "Unit2.h"

#include <utility>

#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/resources/Form2Description.h"
#include "timer/resources/FormBuilder.h"
#include "timer/settings/Options.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  BuildForm(*this, kForm2Description);
  FormCreate(this);
}

void TForm2::FormCreate(TObject*) {
  // With no sound to ring, the power-off holds for this run: the box shows it, disabled, without
  // its click handler storing it as the user's choice.
  if (!Form1->SoundReady()) {
    CheckBox3->SetEnabled(false);
    const TNotifyEvent store = std::exchange(CheckBox3->OnClick, nullptr);
    CheckBox3->SetChecked(PowerOffWithoutSound);
    CheckBox3->OnClick = store;
  }
}

void TForm2::CheckBox3Click(TObject*) { SetPowerOffOption(CheckBox3->Checked()); }

void TForm2::CheckBox4Click(TObject*) { SetTimerModeOption(CheckBox4->Checked()); }
