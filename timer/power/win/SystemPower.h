// The system's power calls: staying awake with the thread's execution state, and one waitable
// timer that may resume the computer from sleep.
#pragma once

#include "framework/win/Handles.h"
#include "timer/power/PowerPlan.h"

class TSystemPower final : public TPowerCalls {
 public:
  void KeepSystemAwake(bool on) override;
  void SetWakeTimer(const TWake& wake) override;
  void CancelWakeTimer() override;

 private:
  // Made at the first wake-up; closing it cancels what it was set to.
  UniqueKernelHandle timer_;
};

// The power calls the program makes: the system's. Tests put in their own before the main window is
// made.
extern TPowerCalls* PowerCalls;
