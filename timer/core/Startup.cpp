// The main window's creation and close steps, and the check for a sound device.
#include <windows.h>

// mmsystem.h needs windows.h first.
#include <mmsystem.h>

#include "framework/base/Utf8Path.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/IniFile.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/TimeFormat.h"
#include "timer/settings/Settings.h"

bool TForm1::SoundDevicePresent() { return waveOutGetNumDevs() > 0; }

void TForm1::FormCreate(TObject*) {
  CreateTrayIcon(1);
  {
    TIniFile settings(kSettingsFileName);
    AnimTimer = new TTimer(this);
    AnimTimer->SetInterval(1);
    MediaPlayer1.FileName = ProgramFolder() + "\\Sound.wav";
    if (SoundDevicePresent()) {
      try {
        MediaPlayer1.Open();
      } catch (const EMCIDeviceError&) {
        // No sound: the alarm powers the computer off instead of ringing.
        WriteSetting(settings, Setting::ShutDown, true);
        SetSoundReady(false);
      }
    } else {
      WriteSetting(settings, Setting::ShutDown, true);
      SetSoundReady(false);
    }
    if (!FileExists(ProgramFolder() + "\\my.ttf")) {
      MessageDlg("   Файл шрифта my.ttf не найден", TMsgDlgType::mtError, {TMsgDlgBtn::mbAbort});
      (void)RemoveFontResourceA("my.ttf");
      DeleteTrayIcon(1);
      Application->Terminate();  // only posts the quit request: the steps below still run
    }
    SetAlphaBlend(ReadSetting(settings, Setting::AlphaBlend));
    SetFadeTarget(ReadSetting(settings, Setting::AlphaBlendValue));
    SetFadeSpeed(ReadSetting(settings, Setting::AnimationSpeed));
    TimerMode = ReadSetting(settings, Setting::AsTimer);
  }
  SetTimeFormat(':', "hh:mm:ss");
  LoadSkin();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  (void)RemoveFontResourceA("my.ttf");
  DeleteTrayIcon(1);
  if (SkinUnZip) DeleteFolder(SkinUnZip->DestDir());
}
