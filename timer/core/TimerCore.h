// The timer's state and rules, apart from any window: the set time and which field the step buttons
// change, the mode, the switch, the running count, ringing, the power-off forced for this run and the
// tray tip. The main window forwards its input here and draws what a tick returns; a command line or
// a screen reader can read and drive the same state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "timer/core/TimeOfDay.h"

// The tray icon's tip while nothing runs.
inline constexpr char kTrayTitle[] = "Таймер Lumeva";

enum class TTimerMode { Countdown, AlarmClock };
enum class TTimeField { Hours, Minutes };
enum class TAlarmAction { None, Ring, PowerOff };

// What one tick asks of the windows.
struct TTickResult {
  // "hh:mm:ss": the count, or the time of day.
  std::string Display;
  TAlarmAction Alarm = TAlarmAction::None;
  // The alarm is new at this tick, not a ring repeated while it rings: what is announced once.
  bool AlarmStarted = false;
  // The alarm clock waits: the set-time digits change between shown and hidden.
  bool BlinkSetTime = false;
};

class TTimerCore {
 public:
  static constexpr int kMaxHours = 99;
  static constexpr int kMaxMinutes = 59;

  TTimerMode Mode() const { return mode_; }
  // Counts from the next tick on, with the count as it then stands.
  void SetMode(TTimerMode mode);

  int Hours() const { return hours_; }
  int Minutes() const { return minutes_; }
  // Sets the time as the step buttons would, clamped to what the fields can show, and starts the count
  // afresh from it.
  void SetTime(int hours, int minutes, int64_t monotonicNow);
  TTimeField Field() const { return field_; }
  void SelectField(TTimeField field) { field_ = field; }
  // One step of the selected field, going round at either end. Any step starts the count afresh from
  // the set time: it restarts a countdown, moves an armed alarm and ends a ringing one.
  void Step(int delta, int64_t monotonicNow);

  // The switch: on starts a count from the set time (or arms the alarm clock), off makes the timer idle.
  bool Running() const { return running_; }
  void Switch(bool on, int64_t monotonicNow);
  bool Ringing() const { return ringing_; }
  // The end of the running countdown on the monotonic clock; empty while no countdown runs, and for a
  // count taken over from the alarm clock until its first tick.
  std::optional<int64_t> CountdownEnd() const { return countdownEnd_; }

  // Set when the start-up found no sound to ring with: in this run the alarm powers off, as if the
  // power-off option were on, until the user switches the option off.
  bool PowerOffForced() const { return powerOffForced_; }
  void SetPowerOffForced(bool forced) { powerOffForced_ = forced; }

  // One tick at the given readings of both clocks. powerOffChosen is asked only when an alarm is due.
  TTickResult Tick(const TTimeOfDay& timeOfDay, int64_t monotonic,
                   const std::function<bool()>& powerOffChosen);

  // The title, followed by the time left or the alarm time while one runs.
  const std::string& TrayTip() const { return trayTip_; }

 private:
  struct TReading {
    TTimeOfDay TimeOfDay;
    int64_t Monotonic;
  };

  int SetSeconds() const { return hours_ * 3600 + minutes_ * 60; }
  void Restart(int64_t monotonicNow);
  TAlarmAction Alarm(const std::function<bool()>& powerOffChosen);
  bool SetTimeReached(const TReading& now) const;

  TTimerMode mode_ = TTimerMode::Countdown;
  int hours_ = 0, minutes_ = 0;
  TTimeField field_ = TTimeField::Minutes;
  bool running_ = false;
  bool ringing_ = false;
  bool powerOffForced_ = false;
  // The seconds a countdown starts from when it (re)starts at a tick: the set time, or what was left
  // when the mode changed to the alarm clock.
  int count_ = 0;
  // The end of the running countdown on the monotonic clock; empty while no countdown runs.
  std::optional<int64_t> countdownEnd_;
  // The clocks at the previous tick: the alarm clock rings when its minute has come since then.
  std::optional<TReading> previousTick_;
  std::string trayTip_ = kTrayTitle;
};
