// TEndRunner: carries out the end action the alarm came to, as the settings file words it (the light
// shutdown, the program to start), telling the user when the system refuses it.
#pragma once

#include "framework/win/IniFile.h"
#include "timer/core/EndAction.h"

class TEndRunner {
 public:
  explicit TEndRunner(const TIniFile& settings) : settings_(settings) {}
  void CarryOut(TEndAction action);

 private:
  const TIniFile& settings_;
};
