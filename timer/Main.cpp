// Program entry: application, font, main window hidden, settings window, message loop.
#include <windows.h>

#include "contract/Contract.h"
#include "framework/win/Application.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/SettingsWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application;
  application.SetTitle(kApplicationTitle);
  // The program starts in the tray: the message loop does not show the main window.
  application.ShowMainForm = false;
  (void)AddProgramFont();
  MainWindow = new TMainWindow(nullptr);
  MainWindow->HideMainForm();
  SettingsWindow = new TSettingsWindow(nullptr);
  application.Run();
  // The windows go with the application, as the framework frees its forms: the sound player closes
  // its device as the main window is destroyed.
  delete SettingsWindow;
  delete MainWindow;
  return 0;
}
