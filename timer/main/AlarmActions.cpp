// The alarm's actions: ring the sound, or carry out the chosen end action, telling the user once
// when the system refuses it.
#include <windows.h>

#include "framework/win/Dialogs.h"
#include "timer/main/MainWindow.h"
#include "timer/power/win/EndActions.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/Settings.h"

// Plays without waiting; a sound still playing goes on, one that has ended starts again.
// Without a sound prepared at start-up (and the power-off option switched off since), the
// system's default alert rings instead, so the alarm is still heard once a second.
void TMainWindow::PlayAlarmSound() {
  if (AlarmPlayer.DeviceID() != 0)
    AlarmPlayer.Play();
  else
    (void)MessageBeep(MB_OK);
}

// The timer is already idle: a refusal is told once, and nothing is tried again.
void TMainWindow::CarryOut(TEndAction action) {
  const bool light = EndActionClosesPrograms(action) && ReadSetting(SettingsFile, Setting::LightShutdown);
  const std::string refusal = CarryOutEndAction(action, light, ReadEndProgram(SettingsFile));
  if (!refusal.empty()) (void)MessageDlg(refusal, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}
