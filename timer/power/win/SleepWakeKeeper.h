// TSleepWakeKeeper: the computer's sleep as the timers need it. It keeps the system awake and sets the
// wake-up as the plan of the moment says, and after each wake from sleep asks for a refresh, so that an
// alarm whose time passed rings and the count is true at once.
#pragma once

#include <functional>

#include "framework/win/Form.h"
#include "timer/app/Command.h"
#include "timer/power/PowerPlan.h"

class TSleepWakeKeeper {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  explicit TSleepWakeKeeper(TPowerCalls& calls) : power_(calls) {}

  // The window that hears of the system's power changes: each wake becomes a refresh for onCommand.
  void Attach(TForm& window, TCommandHandler onCommand);
  void Follow(const TPowerPlan& plan) { power_.Follow(plan); }

 private:
  TPowerKeeper power_;
};
