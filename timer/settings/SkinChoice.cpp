// The skin list's choice, refused where the settings file could not hold the name.
#include "SkinChoice.h"

#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"
#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Settings.h"

void ChooseSkin(const std::string& archiveName) {
  if (!FitsAnsiCodePage(archiveName)) {
    (void)MessageDlg(UnstorableSkinNameText(archiveName), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return;
  }
  WriteSetting(MainWindow->SettingsFile, Setting::Skin, archiveName);
  TimerApplication->Skins().Load();
}

std::string UnstorableSkinNameText(const std::string& archiveName) {
  return Text("settings.skin.unstorableName", {archiveName, kSettingsFileName});
}
