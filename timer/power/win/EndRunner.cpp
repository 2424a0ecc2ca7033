// The alarm's end action carried out, telling the user once when the system refuses it.
#include "EndRunner.h"

#include "framework/win/Dialogs.h"
#include "timer/power/win/EndActions.h"
#include "timer/settings/EndSettings.h"
#include "timer/settings/Settings.h"

// The timer is already idle: a refusal is told once, and nothing is tried again.
void TEndRunner::CarryOut(TEndAction action) {
  const bool light = EndActionClosesPrograms(action) && ReadSetting(settings_, Setting::LightShutdown);
  const std::string refusal = CarryOutEndAction(action, light, ReadEndProgram(settings_));
  if (!refusal.empty()) (void)MessageDlg(refusal, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}
