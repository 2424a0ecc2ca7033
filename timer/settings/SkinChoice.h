// Choosing a skin archive from the settings window's list.
#pragma once

#include <string>

#include "timer/settings/SettingsHost.h"

// Stores the archive's name in the settings and loads it. The settings file holds its names in the
// system's ANSI code page: a name outside it could only ever be stored changed, and the archive would
// never be found. Such a name is not stored; the user is told why and what to do instead.
void ChooseSkin(TSettingsHost& host, const std::string& archiveName);

// The warning for an archive name the settings file cannot hold.
std::string UnstorableSkinNameText(const std::string& archiveName);
