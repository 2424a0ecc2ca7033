// The global hotkeys: a combination as the settings file keeps it ("Ctrl+Alt+T"), and what each one
// does. No windows.h here: the key numbers are the system's virtual-key codes, which the settings
// window's hot-key field gives and RegisterHotKey takes, but the rules are tested natively.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The modifiers as flags of our own; the Windows side turns them into the system's two sets.
enum THotkeyModifier : uint32_t {
  kHotkeyCtrl = 1,
  kHotkeyAlt = 2,
  kHotkeyShift = 4,
  kHotkeyWin = 8,
};

struct THotkey {
  uint32_t Modifiers = 0;
  // A virtual-key code; 0: no hotkey.
  uint32_t Key = 0;
  bool Set() const { return Key != 0; }
  bool operator==(const THotkey&) const = default;
};

// What the settings file's value says, or no hotkey for an empty value, nonsense, or a key that Ctrl,
// Alt or Win does not hold (a plain or shifted key would be taken from every program's typing).
// Names are matched without regard to case or blanks around the parts.
THotkey HotkeyFromText(std::string_view text);
// The value the settings file keeps ("Ctrl+Alt+T"; empty for no hotkey); HotkeyFromText reads it back.
std::string HotkeyText(THotkey hotkey);
// A combination the rules take: the field's keys are kept only when this holds.
bool HotkeyAllowed(THotkey hotkey);

// What a hotkey does, through the same paths as the tray menu and the switch.
enum class THotkeyAction {
  ShowHide,
  StartStop,
  PauseResume,
  AddFiveMinutes,
  FirstPreset,
};
inline constexpr std::array<THotkeyAction, 5> kHotkeyActions = {
    THotkeyAction::ShowHide, THotkeyAction::StartStop, THotkeyAction::PauseResume,
    THotkeyAction::AddFiveMinutes, THotkeyAction::FirstPreset};
