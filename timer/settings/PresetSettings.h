// The presets and the recent times as the settings file holds them, read afresh whenever asked, so a
// hand-edited file counts at once.
#pragma once

#include <vector>

#include "timer/presets/Presets.h"
#include "timer/request/Request.h"

class TIniFile;

std::vector<TPreset> ReadPresets(const TIniFile& file);
void WritePresets(TIniFile& file, const std::vector<TPreset>& presets);

std::vector<TRequest> ReadRecentTimes(const TIniFile& file);
// Puts the time first in the recent list, once.
void RememberTimeStarted(TIniFile& file, const TRequest& started);
