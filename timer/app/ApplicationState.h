// What the application holds apart from any window: the board of timers and the options as shown,
// changed only by commands. Each command says what is to follow it (a tick, the sleep plan, the
// window shown or hidden, ...); the windows' side carries that out and shows View(). No windows.h
// here: the commands' effects are tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "timer/app/Board.h"
#include "timer/app/Command.h"
#include "timer/app/View.h"
#include "timer/request/Request.h"

// The settings the commands read and write: the settings file in the program, a fake in the tests.
class TAppSettings {
 public:
  virtual ~TAppSettings() = default;
  virtual TTimerMode TimerMode() const = 0;
  virtual bool PowerOffOption() const = 0;
  virtual int SnoozeMinutes() const = 0;
  virtual TEndPlan EndPlan() const = 0;
  virtual void WriteTimerMode(TTimerMode mode) = 0;
  virtual void WritePowerOffOption(bool on) = 0;
  virtual void WriteEndAction(TEndAction action) = 0;
  // The time just started goes first in the recent list.
  virtual void RememberStarted(const TRequest& time) = 0;
};

// What is to follow a command, besides showing the view.
struct TOutcome {
  enum class TWindow { None, Show, Hide, Toggle };
  // The display and the tray tip follow at once, not at the next second: tick now.
  bool Tick = false;
  // The sleep plan may have changed.
  bool Power = false;
  TDigitsChange Digits = TDigitsChange::None;
  TWindow Window = TWindow::None;
  bool OpenSettings = false;
  bool OpenMenu = false;
  bool ShowTexts = false;
  bool Exit = false;
  // An option the settings window shows too was set (to this).
  std::optional<TTimerMode> ModeOption;
  std::optional<bool> PowerOffOption;
};

class TApplicationState {
 public:
  // The board with its one timer, whose end is planned by the settings, in the mode the settings
  // choose; the options as the settings have them.
  explicit TApplicationState(TAppSettings& settings);

  // Runs the command at the monotonic clock's reading; a request runs as its commands, followed by a
  // tick (none after an exit).
  TOutcome Run(const TCommand& command, int64_t monotonic);
  // Every timer's tick; the display follows the first.
  std::vector<TEntryTick> Tick(const TTimeOfDay& timeOfDay, int64_t monotonic);

  // The timer the window sets and shows.
  TTimerCore& Timer() { return board_.Front().Core; }
  const TTimerCore& Timer() const { return board_.Front().Core; }
  const TTimerBoard& Board() const { return board_; }
  TTimerView View() const;
  TPowerPlan Power(const TTimeOfDay& timeOfDay, int64_t monotonic) const;

 private:
  // The power-off option as the settings file has it now, shown on where it is on (never off: an
  // option the user put on stays on).
  void ShowOptionsOn();
  void RunOne(const TCommand& command, int64_t monotonic, TOutcome& outcome);

  TAppSettings& settings_;
  TTimerBoard board_;
  // The field the steps change: the window's choice, kept with what it shows.
  TTimeField field_ = TTimeField::Minutes;
  bool powerOff_ = false;
  std::string display_;
};
