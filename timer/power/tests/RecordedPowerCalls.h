// Power calls recorded as text instead of made, for the tests of the decisions and of the program.
#pragma once

#include <string>
#include <vector>

#include "timer/power/PowerPlan.h"

class RecordedPowerCalls : public TPowerCalls {
 public:
  std::vector<std::string> calls;
  void KeepSystemAwake(bool on) override { calls.push_back(on ? "keep awake" : "let sleep"); }
  void SetWakeTimer(const TWake& wake) override {
    calls.push_back(wake.Kind == TWake::TKind::AtMonotonic
                        ? "wake at " + std::to_string(wake.Monotonic)
                        : "wake at " + std::to_string(wake.Hour) + ":" + std::to_string(wake.Minute));
  }
  void CancelWakeTimer() override { calls.push_back("cancel wake"); }
};
