// Everything an install writes or makes, in one place: the install goes by these tables to put each thing
// in place, both uninstall stages go by the same tables to take it away, and the install checks
// afterwards that each is there. A thing added here is removed by the uninstall without another line.
// Portable: the values are rules, the Windows calls that write them are the installer's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "installer/Distribution.h"

// The files in the install folder: the distribution's set (kDistributionFiles, moved in) and the
// installer's own file (kInstallerFile, copied in; the second uninstall stage removes it). The folder
// itself is made by the install and removed by the second stage when nothing else is left in it.

// Shortcuts, made through the shell's link interface.
enum class TShortcutPlace {
  // The Start menu's programs of all users, in the folder kStartMenuFolder.
  StartMenu,
  // The desktop of all users.
  Desktop,
};
enum class TShortcutTarget { Timer, Help };

struct TShortcut {
  TShortcutPlace Place;
  // The link's file name without ".lnk": the product's name, as the installed programs list shows it, and
  // the help file's, so that an uninstall in any language finds what an install in another one made.
  const char* Name;
  TShortcutTarget Target;
  // Made only when the install is asked for it (the desktop switch); removed by every uninstall.
  bool OnRequest;
};

inline constexpr char kStartMenuFolder[] = "Timer Lumeva";
inline constexpr TShortcut kShortcuts[] = {
    {TShortcutPlace::StartMenu, "Timer Lumeva", TShortcutTarget::Timer, false},
    {TShortcutPlace::StartMenu, "ReadMe", TShortcutTarget::Help, false},
    {TShortcutPlace::Desktop, "Timer Lumeva", TShortcutTarget::Timer, true},
};

// The file in the install folder a shortcut opens: the help in Russian for Russian, the English help for
// every other language, as the timer's help button chooses.
std::string ShortcutTargetFile(TShortcutTarget target, const std::string& language);

// A value of the installed programs entry (the key kUninstallKey\kUninstallEntry, which both uninstall
// stages delete whole): a string (REG_SZ) or a number (REG_DWORD).
struct TEntryValue {
  enum class TKind { Text, Number };
  std::string Name;
  TKind Kind = TKind::Text;
  std::string Text;
  uint32_t Number = 0;
  bool operator==(const TEntryValue&) const = default;
};

// Every value of the entry, in the order they are written, for a timer installed in the folder whose
// files take installedBytes.
std::vector<TEntryValue> UninstallEntryValues(const std::string& installFolder, uint64_t installedBytes);

// The size the entry states, in KiB (as the installed programs list reads it), rounded up; held within
// the value's 32 bits.
uint32_t EstimatedSizeKb(uint64_t bytes);

// The uninstall command, in quotes: unquoted, a path with a blank such as "C:\Program Files\..." lets
// Windows try "C:\Program.exe" first. The quiet one answers every question with its safe default.
std::string UninstallCommand(const std::string& installFolder);
std::string QuietUninstallCommand(const std::string& installFolder);
