// The shortcuts of installer/rules/InstalledItems.h as files: where each lies, made through the shell's
// link interface.
#pragma once

#include <string>

#include "installer/rules/InstalledItems.h"

// The folder a place's shortcuts lie in (the Start menu's through kStartMenuFolder); "" when the system
// names none.
std::string ShortcutFolder(TShortcutPlace place);
// The shortcut's file; "" when its place has no folder.
std::string ShortcutFile(const TShortcut& shortcut);

// A link to the file target, opened in the folder workingFolder, with the target's icon; true when the
// link was saved.
bool MakeShortcut(const std::string& linkFile, const std::string& target, const std::string& workingFolder);
