// What the end of the time does when it does not ring: the actions a shutdown timer offers. The
// option "ShutDown" chooses between ringing and the chosen action; which action is a key of its own,
// power off unless the settings file says otherwise, so a file that predates the choice acts as before.
#pragma once

#include <optional>
#include <string>

enum class TEndAction { PowerOff, Restart, Sleep, Hibernate, Lock, SignOut, StartProgram };

inline constexpr TEndAction kEndActions[] = {
    TEndAction::PowerOff, TEndAction::Restart, TEndAction::Sleep,       TEndAction::Hibernate,
    TEndAction::Lock,     TEndAction::SignOut, TEndAction::StartProgram};

// The word the settings file and the command line use for an action ("off", "restart", "sleep",
// "hibernate", "lock", "signout", "program").
std::string EndActionWord(TEndAction action);
// The action a word names, in any letter case; none for any other word.
std::optional<TEndAction> EndActionFromWord(const std::string& word);

// The action as a choice reads, in the program's language ("Power off the computer", "Restart", ...).
std::string EndActionName(TEndAction action);
// The warning's sentence, counting: "The computer will power off in 0:45." (minutes:seconds).
std::string EndActionWarning(TEndAction action, int secondsLeft);
// Whether the action ends the user's programs, so that "LightShutdown" lets them refuse it.
bool EndActionClosesPrograms(TEndAction action);

// The warning before an action: how long before the end it appears. 0 turns it off.
inline constexpr int kDefaultWarningSeconds = 60;
inline constexpr int kLongestWarningSeconds = 600;
// The time a snooze lets pass before ringing again, and the postponements the warning offers.
inline constexpr int kDefaultSnoozeMinutes = 5;
inline constexpr int kShortPostponeMinutes = 5;
inline constexpr int kLongPostponeMinutes = 15;

// The program or file the action "program" starts or opens, with its arguments.
struct TEndProgram {
  std::string Path;
  std::string Arguments;
};

// What the user answers the warning with.
enum class TWarningAnswer { Cancel, PostponeShort, PostponeLong, Now };
