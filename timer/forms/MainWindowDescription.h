// The main window's description: its properties, the skin controls in child order, its timer, its
// tray menu and its message bindings.
#pragma once

#include "timer/forms/FormDescription.h"

class TMainWindow;

// The tray icon's callback message; it has the number of WM_RBUTTONDOWN.
inline constexpr UINT kTrayMessage = 516;

extern const TFormDescription<TMainWindow> kMainWindowDescription;
