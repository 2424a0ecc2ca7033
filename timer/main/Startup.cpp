// The main window's creation and close steps and the digit font's registration.
#include <windows.h>

#include "framework/base/StepMarks.h"
#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/texts/Texts.h"
#include "framework/win/Application.h"
#include "framework/win/Dialogs.h"
#include "framework/win/IniFile.h"
#include "timer/core/TimeFormat.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Settings.h"

namespace {

// By its full path: a bare name would be looked for from the working directory, which is another
// folder when the program starts at logon or from a shortcut.
std::wstring ProgramFontPath() { return Utf8ToWide(ProgramFolder() + "\\my.ttf"); }

}  // namespace

bool AddProgramFont() { return AddFontResourceW(ProgramFontPath().c_str()) > 0; }

void RemoveProgramFont() { (void)RemoveFontResourceW(ProgramFontPath().c_str()); }

void TMainWindow::FormCreate(TObject*) {
  AnimTimer = new TTimer(this);
  AnimTimer->SetInterval(1);
  MarkStep("fast timer");
  if (!FileExists(ProgramFolder() + "\\my.ttf")) {
    MessageDlg(Text("startup.fontMissing", {"my.ttf"}), TMsgDlgType::mtError, {TMsgDlgBtn::mbAbort});
    RemoveProgramFont();
    Application->Terminate();  // only posts the quit request: the steps below still run
  }
  SetAlphaBlend(ReadSetting(SettingsFile, Setting::AlphaBlend));
  SetFadeTarget(ReadSetting(SettingsFile, Setting::AlphaBlendValue));
  SetFadeSpeed(ReadSetting(SettingsFile, Setting::AnimationSpeed));
  SetTimeFormat(':', "hh:mm:ss");
  MarkStep("font check and settings read");
}

void TMainWindow::FormClose(TObject*, TCloseAction&) { RemoveProgramFont(); }
