// Program entry: the command line, the session's one timer, then the application with its main window
// hidden, the font, the settings window and the message loop.
#include <windows.h>

#include "contract/Contract.h"
#include "framework/base/StepMarks.h"
#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"
#include "framework/win/Application.h"
#include "framework/win/CommandLine.h"
#include "framework/win/Dialogs.h"
#include "framework/win/DisplayScale.h"
#include "framework/win/DllSearch.h"
#include "timer/app/win/TimerApplication.h"
#include "timer/main/MainWindow.h"
#include "timer/request/Usage.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/settings/Language.h"
#include "timer/settings/PresetSettings.h"

namespace {

// Exit codes besides 0: the arguments were refused; the running timer refused the hand-over; the
// running timer did not answer.
constexpr int kArgumentsRefused = 2;
constexpr int kHandOverRefused = 1;
constexpr int kRunningTimerNotAnswering = 4;

// How long a later start waits for the running timer's window and answer: it may still be starting,
// or be busy.
constexpr DWORD kRunningTimerWait = 20000;

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  MarkStep("process and libraries loaded");
  // Before the first window, which would otherwise be made at the scale Windows stretches.
  DeclareDpiAwareness();
  TApplication application;
  // Before the first text: a refused command line is told in the user's language too.
  UseLanguage(ChosenLanguage(TIniFile(kSettingsFileName)));
  application.SetTitle(kApplicationTitle);
  // A word the grammar does not know may be the name of one of the user's presets.
  const TCommandLine commandLine =
      ReadCommandLine(CommandLineArguments(), ReadPresets(TIniFile(kSettingsFileName)));
  if (!commandLine.Error.empty()) {
    (void)MessageDlg(CommandLineRefusal(commandLine.Error), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return kArgumentsRefused;
  }
  TSessionClaim claim;
  if (claim.HeldElsewhere()) {
    // Without arguments a later start shows the running timer: at logon, after an install, or a click.
    switch (HandOverToRunningTimer(claim, commandLine.Request.value_or(TRequest{TRequest::TKind::Show}),
                                   Utf8ToWide(kMainWindowClass), kRunningTimerWait)) {
      case THandOverResult::Accepted:
        return 0;
      case THandOverResult::Refused:
        return kHandOverRefused;
      case THandOverResult::NotAnswering:
        // A second timer would split the user's requests between two: `exit` and updates would miss one.
        (void)MessageDlg(Text("claim.notAnswering"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return kRunningTimerNotAnswering;
      case THandOverResult::HolderEnded:
        break;  // the timer that held the claim has ended: this start is the timer now
    }
  }
  // Nothing runs to stop or to end.
  if (commandLine.Request && (commandLine.Request->Kind == TRequest::TKind::Stop ||
                              commandLine.Request->Kind == TRequest::TKind::Exit))
    return 0;
  MarkStep("application window, command line and claim");
  // The program starts in the tray: the message loop does not show the main window.
  application.ShowMainForm = false;
  (void)AddProgramFont();
  MarkStep("font");
  TTimerApplication timer(claim.Holds() ? claim.Key() : "");
  timer.Window().HideMainForm();
  MarkStep("main window");
  timer.MakeSettingsWindow();
  MarkStep("settings window");
  if (commandLine.Request) timer.Perform(*commandLine.Request);
  application.Run();
  // The windows go with the timer's application: the settings window first, then the main window (its
  // sound player closes its device).
  return 0;
}
