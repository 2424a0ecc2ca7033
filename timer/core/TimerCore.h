// The timer's state and rules, apart from any window: the set time, the mode, the switch, the running
// count, pausing it, ringing and snoozing, the end action with its warning, the power action forced for
// this run and the tray tip. The application carries its commands out here and shows what a tick
// returns; an entry of its board holds one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "timer/core/EndAction.h"
#include "timer/core/TimeOfDay.h"

enum class TTimerMode { Countdown, AlarmClock };
enum class TTimeField { Hours, Minutes };
enum class TAlarmAction { None, Ring, EndAction };

// What the end does, as the settings say at the moment it is asked.
struct TEndPlan {
  // The option "ShutDown": carry out the action instead of ringing.
  bool ActInsteadOfRinging = false;
  TEndAction Action = TEndAction::PowerOff;
  // How long before the end the warning appears; 0: no warning.
  int WarningSeconds = 0;
};

// The warning before an action, while it is to be shown.
struct TWarning {
  TEndAction Action = TEndAction::PowerOff;
  int SecondsLeft = 0;

  bool operator==(const TWarning&) const = default;
};

// What the tray tip tells after the program's name: the time left of a running count (paused or not)
// or the time an armed alarm waits for; none while idle or ringing.
struct TTipTime {
  std::string Time;
  bool Paused = false;

  bool operator==(const TTipTime&) const = default;
};

// What one tick asks of the windows.
struct TTickResult {
  // "hh:mm:ss": the count, or the time of day.
  std::string Display;
  TAlarmAction Alarm = TAlarmAction::None;
  // The action to carry out when Alarm is EndAction.
  TEndAction Action = TEndAction::PowerOff;
  // The alarm is new at this tick, not a ring repeated while it rings: what is announced once.
  bool AlarmStarted = false;
  // The alarm clock waits: the set-time digits change between shown and hidden.
  bool BlinkSetTime = false;
  // Shown while an action is near; gone at the tick that carries it out.
  std::optional<TWarning> Warning;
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
  // One step of the field, going round at either end (which field the steps change is the window's
  // choice, not the timer's). Any step starts the count afresh from the set time: it restarts a
  // countdown, moves an armed alarm and ends a ringing one.
  void Step(int delta, TTimeField field, int64_t monotonicNow);

  // The switch: on starts a count from the set time (or arms the alarm clock), off makes the timer idle.
  bool Running() const { return running_; }
  void Switch(bool on, int64_t monotonicNow);
  bool Ringing() const { return ringing_; }
  // The end on the monotonic clock: a running countdown's, or the alarm clock's once a warning, a
  // snooze or a postponement fixed it. Empty while nothing counts, while paused, and for a count taken
  // over from the alarm clock until its first tick.
  std::optional<int64_t> End() const { return end_; }

  // A running countdown stands still while paused: the end does not come. Each is false where it does
  // not apply (nothing counting down, already paused, not paused).
  bool Paused() const { return paused_; }
  bool Pause(int64_t monotonicNow);
  bool Resume(int64_t monotonicNow);
  // While ringing: ring again after the minutes. False when not ringing.
  bool Snooze(int minutes, int64_t monotonicNow);
  // More time for a running count (or a paused one), without restarting it; while ringing, rings again
  // after the minutes. False where nothing counts (idle, or the alarm clock waiting for its time).
  bool AddTime(int minutes, int64_t monotonicNow);
  bool CanAddTime() const {
    return running_ && (ringing_ || paused_ || end_ || mode_ == TTimerMode::Countdown);
  }
  // The warning's buttons. False when no warning is shown (a late click), which changes nothing.
  bool AnswerWarning(TWarningAnswer answer, int64_t monotonicNow);
  bool WarningShown() const { return warningShown_; }

  // Set when the start-up found no sound to ring with: in this run the alarm carries out the action,
  // as if the option were on, until the user switches the option off.
  bool PowerOffForced() const { return powerOffForced_; }
  void SetPowerOffForced(bool forced) { powerOffForced_ = forced; }

  // One tick at the given readings of both clocks. The plan is asked when the end is due, and before
  // it only where a warning may be near: once when the end comes within the longest warning, then at
  // each tick within the warning the plan last gave.
  TTickResult Tick(const TTimeOfDay& timeOfDay, int64_t monotonic, const std::function<TEndPlan()>& endPlan);

  // What the tray tip tells after the program's name, as of the last tick.
  const TTipTime& Tip() const { return tip_; }

 private:
  struct TReading {
    TTimeOfDay TimeOfDay;
    int64_t Monotonic;
  };

  int SetSeconds() const { return hours_ * 3600 + minutes_ * 60; }
  void Restart(int64_t monotonicNow);
  // Rings again after the minutes.
  void CountAgain(int minutes, int64_t monotonicNow);
  // The end has come: the action (after its warning) or the ringing.
  void EndCame(int64_t monotonic, const TEndPlan& plan, TTickResult& result);
  // Counts to the fixed end: its warning, then the end. The seconds left after this tick.
  int CountToEnd(int64_t monotonic, const std::function<TEndPlan()>& endPlan, TTickResult& result);
  bool SetTimeReached(const TReading& now) const;
  // The plan as it stands when the end is secondsLeft away, asked only where it matters.
  std::optional<TEndPlan> PlanNear(int secondsLeft, const std::function<TEndPlan()>& endPlan);
  // The warning due secondsLeft before the end, if any: it never lets an action come unannounced.
  std::optional<TWarning> WarningAt(int secondsLeft, const std::optional<TEndPlan>& plan) const;

  TTimerMode mode_ = TTimerMode::Countdown;
  int hours_ = 0, minutes_ = 0;
  bool running_ = false;
  bool ringing_ = false;
  bool paused_ = false;
  bool powerOffForced_ = false;
  bool warningShown_ = false;
  // The seconds a countdown starts from when it (re)starts at a tick: the set time, or what was left
  // when the mode changed to the alarm clock.
  int count_ = 0;
  // What was left of the count when it was paused, in milliseconds.
  int64_t pausedLeft_ = 0;
  std::optional<int64_t> end_;
  // The plan last asked before the end, and whether it was asked since the count (re)started.
  std::optional<TEndPlan> plan_;
  // The clocks at the previous tick: the alarm clock rings when its minute has come since then.
  std::optional<TReading> previousTick_;
  TTipTime tip_;
};
