// The main window's creation and close steps, and the check for a sound device.
#include <windows.h>

// mmsystem.h needs windows.h first.
#include <mmsystem.h>

#include "framework/base/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/IniFile.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/TimeFormat.h"

bool TForm1::SoundDevicePresent() { return waveOutGetNumDevs() > 0; }

void TForm1::FormCreate(TObject*) {
  CreateTrayIcon(1);
  {
    TIniFile settings(kSettingsFileName);
    AnimTimer = new TTimer(nullptr);  // lives until the process ends
    AnimTimer->SetInterval(1);
    MediaPlayer1.FileName = ProgramFolder() + "\\Sound.wav";
    if (SoundDevicePresent()) {
      try {
        MediaPlayer1.Open();
      } catch (const EMCIDeviceError&) {
        // No sound: the alarm powers the computer off instead of ringing.
        settings.WriteBool("Misc", "ShutDown", true);
        MediaPlayer1.Tag = 0;
      }
    } else {
      settings.WriteBool("Misc", "ShutDown", true);
      MediaPlayer1.Tag = 0;
    }
    if (!FileExists(ProgramFolder() + "\\my.ttf")) {
      MessageDlg("   Файл шрифта my.ttf не найден", TMsgDlgType::mtError, {TMsgDlgBtn::mbAbort});
      (void)RemoveFontResourceA("my.ttf");
      DeleteTrayIcon(1);
      Application->Terminate();  // only posts the quit request: the steps below still run
    }
    SetAlphaBlend(settings.ReadBool("Form", "AlphaBlend", false));
    Tag = settings.ReadInteger("Form", "AlphaBlendValue", 200);
    PopupMenu1->Tag = settings.ReadInteger("Misc", "AnimationSpeed", 1);
    TimerMode = settings.ReadBool("Misc", "AsTimer", true);
  }
  SetTimeFormat(':', "hh:mm:ss");
  LoadSkin();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  (void)RemoveFontResourceA("my.ttf");
  DeleteTrayIcon(1);
}
