// What assistive technology reads for one control, and what it can do with it.
#pragma once

#include <functional>
#include <string>

class TControl;

// One control as a screen reader speaks it. Role and State take the system's accessibility
// constants (ROLE_SYSTEM_..., STATE_SYSTEM_... of oleacc.h); the framework adds the invisible,
// unavailable and focus states it knows itself.
struct TAccessibleDescription {
  std::string Name;
  long Role = 0;
  long State = 0;
  std::string Value;
  std::string Description;
  // What the default action does, in a word ("Нажать"); empty when the control has none.
  std::string DefaultAction;
};

// The owner's say on a control's description, after the control's class has filled it.
using TDescribeEvent = std::function<void(TControl* sender, TAccessibleDescription& description)>;
