// What the window shows of the application, as one snapshot handed over after each command and each
// tick: the window draws it and keeps nothing of the timer's own.
#pragma once

#include <string>

#include "timer/core/TimerCore.h"

struct TTimerView {
  // The set time's digits, and the field the steps change.
  int Hours = 0;
  int Minutes = 0;
  TTimeField Field = TTimeField::Minutes;
  // "hh:mm:ss" as the last tick showed it: the count, or the time of day. Empty before the first tick.
  std::string Display;
  // The switch: down while a count runs or the alarm clock waits.
  bool Running = false;
  bool Paused = false;
  bool Ringing = false;
  // A running countdown that is not ringing: the pause item and the display's default action.
  bool Pausable = false;
  bool CanAddTime = false;
  // The option switches.
  TTimerMode Mode = TTimerMode::Countdown;
  bool PowerOff = false;
  // The start-up found no sound: the action is carried out instead of ringing, in this run only.
  bool PowerOffForced = false;

  bool operator==(const TTimerView&) const = default;
};

// What the set-time digits do after a command, besides showing the set time: both hidden (a start,
// the window activated), or the selected field's alone.
enum class TDigitsChange { None, HideBoth, ShowSelected };

// The view of a timer, with the field the steps change, the power-off option as shown and the display
// of its last tick.
TTimerView ViewOf(const TTimerCore& timer, TTimeField field, bool powerOff, const std::string& display);
