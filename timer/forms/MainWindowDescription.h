// The main window's description: its properties, the skin controls in child order, its timer and its
// message bindings.
#pragma once

// kTrayMessage, the tray icon's callback message.
#include "contract/Contract.h"
#include "timer/forms/FormDescription.h"

class TMainWindow;

extern const TFormDescription<TMainWindow> kMainWindowDescription;
