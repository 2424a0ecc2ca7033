// The main window's creation and close steps, the digit font's registration and the sound device check.
#include <windows.h>

// mmsystem.h needs windows.h first.
#include <mmsystem.h>

#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/IniFile.h"
#include "timer/Globals.h"
#include "timer/Unit1.h"
#include "timer/core/TimeFormat.h"
#include "timer/settings/Settings.h"

namespace {

// By its full path: a bare name would be looked for from the working directory, which is another
// folder when the program starts at logon or from a shortcut.
std::wstring ProgramFontPath() { return Utf8ToWide(ProgramFolder() + "\\my.ttf"); }

}  // namespace

bool AddProgramFont() { return AddFontResourceW(ProgramFontPath().c_str()) > 0; }

void RemoveProgramFont() { (void)RemoveFontResourceW(ProgramFontPath().c_str()); }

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
        SetSoundReady(false);
      }
    } else {
      SetSoundReady(false);
    }
    // No sound: the alarm powers the computer off instead of ringing, in this run only. A device
    // missing for one start (the audio service may come up after the programs of the logon) must not
    // turn every later alarm into a power-off.
    if (!SoundReady()) PowerOffWithoutSound = true;
    if (!FileExists(ProgramFolder() + "\\my.ttf")) {
      MessageDlg("   Файл шрифта my.ttf не найден", TMsgDlgType::mtError, {TMsgDlgBtn::mbAbort});
      RemoveProgramFont();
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
  RemoveProgramFont();
  DeleteTrayIcon(1);
  if (SkinUnZip) DeleteFolder(SkinUnZip->DestDir());
}
