// TSettingsRefusal: a settings file that may not be written (read-only, a folder of its name, a Windows
// directory closed to the user). The timer goes on with what it holds, and the user hears of it once a
// run, not at every change, which would put a box in front of each click.
#pragma once

#include <windows.h>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"

class TSettingsRefusal {
 public:
  // Hears of the file's refusals from now on, and tells of them through a message to the window.
  TSettingsRefusal(TIniFile& settings, TForm& window);
  ~TSettingsRefusal();
  TSettingsRefusal(const TSettingsRefusal&) = delete;
  TSettingsRefusal& operator=(const TSettingsRefusal&) = delete;

  // The message the window posts to itself to tell of the first refusal.
  static constexpr UINT kTellMessage = WM_APP + 1;

 private:
  void Refused();
  void Tell();

  TIniFile& settings_;
  TForm& window_;
  enum class TTold { No, Pending, Yes } told_ = TTold::No;
};
