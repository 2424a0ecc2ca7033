// The skin list's choice, refused where the settings file could not hold the name.
#include "SkinChoice.h"

#include "framework/texts/Texts.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Dialogs.h"
#include "timer/settings/Settings.h"

void ChooseSkin(TSettingsHost& host, const std::string& archiveName) {
  if (!FitsAnsiCodePage(archiveName)) {
    (void)MessageDlg(UnstorableSkinNameText(archiveName), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return;
  }
  WriteSetting(host.Settings(), Setting::Skin, archiveName);
  host.LoadSkin();
}

std::string UnstorableSkinNameText(const std::string& archiveName) {
  return Text("settings.skin.unstorableName", {archiveName, kSettingsFileName});
}
