// Hiding and restoring the main window. The fade arrives with the tray; today both are immediate.
#include "framework/win/Application.h"
#include "timer/Unit1.h"

void TForm1::HideMainForm() {
  (void)ShowWindow(Application->Handle(), SW_HIDE);
  (void)ShowWindow(Handle(), SW_HIDE);
  Application->ShowMainForm = false;
}

void TForm1::RestoreMainForm() {
  Application->ShowMainForm = true;
  (void)ShowWindow(Handle(), SW_RESTORE);
  // The framework never counts the main window as visible, so it shows no windowed child itself.
  for (TComponent* c : Components())
    if (auto* control = dynamic_cast<TWinControl*>(c); control && control->Visible())
      (void)ShowWindow(control->Handle(), SW_SHOWDEFAULT);
}
