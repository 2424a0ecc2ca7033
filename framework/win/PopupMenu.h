// TPopupMenu: the tray menu component. Its items and popping up arrive with the tray; until then
// the program uses only its Tag, as storage for the fade step.
#pragma once

#include "Component.h"

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
};
