// Program entry: application, font, main window hidden, settings window, message loop.
#include <windows.h>

#include "contract/Contract.h"
#include "framework/win/Application.h"
#include "timer/Unit1.h"
#include "timer/settings/Unit2.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application;
  application.SetTitle(kApplicationTitle);
  (void)AddProgramFont();
  Form1 = new TForm1(nullptr);
  Form1->HideMainForm();
  Form2 = new TForm2(nullptr);
  application.Run();
  // The windows go with the application, as the framework frees its forms: the sound player closes
  // its device as the main window is destroyed.
  delete Form2;
  delete Form1;
  return 0;
}
