// The settings window's description.
#pragma once

#include "timer/forms/FormDescription.h"

class TSettingsWindow;

extern const TFormDescription<TSettingsWindow> kSettingsWindowDescription;
