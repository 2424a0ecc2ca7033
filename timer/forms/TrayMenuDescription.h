// The tray menu's items, in menu order.
#pragma once

#include <span>

#include "timer/forms/FormDescription.h"

class TTrayMenu;

extern const std::span<const TMenuItemRow<TTrayMenu>> kTrayMenuItems;
