// TGlobalHotkeys: the combinations of the settings file, registered with the system for the main
// window, each giving the command the tray menu, the switch or the keys give. A combination the system
// refuses (another program holds it) is remembered for the settings window to show beside its field;
// nothing is said at start-up. Taken again after a logon or an unlock, let go when the part goes.
#pragma once

#include <array>
#include <functional>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"
#include "timer/app/Command.h"
#include "timer/hotkeys/Hotkey.h"

class TGlobalHotkeys {
 public:
  using TCommandHandler = std::function<void(const TCommand&)>;
  // running: whether the switch is down, asked at each press (the start/stop key depends on it). Takes
  // the combinations at once and watches the session's logons and unlocks.
  TGlobalHotkeys(TForm& window, TIniFile& settings, std::function<bool()> running, TCommandHandler onCommand);
  ~TGlobalHotkeys();
  TGlobalHotkeys(const TGlobalHotkeys&) = delete;
  TGlobalHotkeys& operator=(const TGlobalHotkeys&) = delete;

  // Lets go of what is held and takes the settings file's combinations afresh (after a change in the
  // settings window).
  void TakeHotkeys();
  // The system refused the action's combination at the last taking: another program holds it.
  bool HotkeyRefused(THotkeyAction action) const;

 private:
  void ReleaseHotkeys();
  void Pressed(TMessage& message);
  void SessionChanged(TMessage& message);

  TForm& window_;
  TIniFile& settings_;
  std::function<bool()> running_;
  TCommandHandler onCommand_;
  // Each hotkey's standing with the system, in the order of kHotkeyActions.
  std::array<bool, kHotkeyActions.size()> taken_{};
  std::array<bool, kHotkeyActions.size()> refused_{};
};
