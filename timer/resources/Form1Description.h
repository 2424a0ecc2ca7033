// The main window's description: its properties, the skin controls in child order, its timer, its
// tray menu and its message bindings.
#pragma once

// kTrayMessage, the tray icon's callback message.
#include "contract/Contract.h"
#include "timer/resources/FormDescription.h"

class TForm1;

extern const TFormDescription<TForm1> kForm1Description;
