// The tray icon. It arrives with the tray menu; today adding and removing it do nothing.
#include "timer/Unit1.h"

bool TForm1::CreateTrayIcon(int) { return false; }

bool TForm1::DeleteTrayIcon(int) { return false; }
