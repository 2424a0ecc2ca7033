// What a start of the timer asks for: its command line read into one request. No windows.h here, so
// the grammar is tested natively, and the running timer reads a hand-over with the very same rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "timer/core/EndAction.h"

struct TRequest {
  enum class TKind {
    // Count down Hours:Minutes, as the switch starts the count set in the window.
    Countdown,
    // The alarm clock, waiting for the time of day Hours:Minutes.
    Alarm,
    // Put the switch up.
    Stop,
    // Show the main window.
    Show,
    // Pause a running countdown, and let it go on.
    Pause,
    Resume,
    // Ring again after the snooze's minutes.
    Snooze,
    // Add Hours:Minutes to the running count.
    AddTime,
    // End the running timer, as the tray menu's exit item does (the installer asks so before it
    // replaces the timer's files).
    Exit,
  };
  // What the end of a countdown or an alarm does, where a word after the time says: ring, or an action
  // (which then becomes the chosen one, as in the settings window).
  struct TEnding {
    bool Ring = false;
    TEndAction Action = TEndAction::PowerOff;
    bool operator==(const TEnding&) const = default;
  };

  TRequest() = default;
  TRequest(TKind kind, int hours = 0, int minutes = 0, std::optional<TEnding> ending = std::nullopt);

  TKind Kind = TKind::Show;
  // The window's fields: hours 0 to 99 (an alarm's 0 to 23) and minutes 0 to 59.
  int Hours = 0;
  int Minutes = 0;
  // None: as the settings are.
  std::optional<TEnding> Ending;

  bool operator==(const TRequest&) const = default;
};

// The longest countdown the window can be set to: its hours field shows 99, its minutes 59.
inline constexpr int kLongestCountdownMinutes = 99 * 60 + 59;

// A command line read: a request, none (no arguments), or what was wrong with it.
struct TCommandLine {
  std::optional<TRequest> Request;
  // Empty when the arguments were understood; otherwise one sentence in the program's language
  // naming the argument at fault.
  std::string Error;
};

// Reads the arguments (without the program path). Words are separated by blanks within an argument
// too, so "1h 30m" reads the same quoted or not.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// Whether the word is one of the grammar's own: a command ("stop", "show", ..., with or without its "-"
// or "/") or a word that says what a time's end does ("ring", "off", "sleep", ...), in any letter case.
bool IsCommandWord(const std::string& word);

// The request as the arguments that ask for it, in the shortest spelling ("1h30m", "7:30", "stop").
std::string RequestWords(const TRequest& request);
