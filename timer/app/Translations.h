// The inputs that are more than one command, or that depend on what runs, turned into commands: a
// request of the command line's grammar (from the command line, a later start, a preset or a recent
// time) and a global hotkey. Portable, so each is tested natively against a table.
#pragma once

#include <optional>
#include <vector>

#include "timer/app/Command.h"
#include "timer/core/TimerCore.h"
#include "timer/hotkeys/Hotkey.h"
#include "timer/presets/Presets.h"
#include "timer/request/Request.h"

// What the controls would do for the request, with the timer as it stands: a set time chooses the
// mode, then its ending (as the settings window would), sets the time, puts the switch down and shows
// the window; a stop puts a switch that is down up; added time to nothing counts it down on its own.
// After these the display follows at once (the caller ticks), except after an exit.
std::vector<TCommand> CommandsForRequest(const TRequest& request, const TTimerCore& timer);

// The hotkey's command through the paths the tray menu, the switch and the keys take; none for the
// first preset where the presets hold none the tray menu would offer.
// running: whether the switch is down.
std::optional<TCommand> CommandForHotkey(THotkeyAction action, bool running,
                                         const std::vector<TPreset>& presets);
