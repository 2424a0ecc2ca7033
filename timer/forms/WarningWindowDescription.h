// The warning window's description.
#pragma once

#include "timer/forms/FormDescription.h"

class TWarningWindow;

extern const TFormDescription<TWarningWindow> kWarningWindowDescription;
