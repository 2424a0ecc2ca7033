// Program entry: the command line, the session's one timer, then the application, font, main window
// hidden, settings window and message loop.
#include <windows.h>

#include "framework/base/Utf16.h"
#include "framework/win/Application.h"
#include "framework/win/CommandLine.h"
#include "framework/win/Dialogs.h"
#include "timer/Unit1.h"
#include "timer/request/Usage.h"
#include "timer/request/win/SessionClaim.h"
#include "timer/resources/Form1Description.h"
#include "timer/settings/Unit2.h"

namespace {

// Exit codes besides 0: the arguments were refused; the running timer refused the hand-over.
constexpr int kArgumentsRefused = 2;
constexpr int kHandOverRefused = 1;

// How long a later start waits for the running timer's window, which may still be starting.
constexpr DWORD kRunningTimerWait = 20000;

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application;
  application.SetTitle("Таймер Lumeva");
  const TCommandLine commandLine = ReadCommandLine(CommandLineArguments());
  if (!commandLine.Error.empty()) {
    (void)MessageDlg(CommandLineRefusal(commandLine.Error), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return kArgumentsRefused;
  }
  TSessionClaim claim;
  if (!claim.Holds()) {
    // Without arguments a later start shows the running timer: at logon, after an install, or a click.
    switch (HandOverToRunningTimer(claim, commandLine.Request.value_or(TRequest{TRequest::TKind::Show}),
                                   Utf8ToWide(kForm1Description.Caption), kRunningTimerWait)) {
      case THandOverResult::Accepted:
        return 0;
      case THandOverResult::Refused:
        return kHandOverRefused;
      case THandOverResult::NoTimer:
        (void)claim.TakeOver();  // the timer that held the claim has ended, or never came up
        break;
    }
  }
  if (commandLine.Request && commandLine.Request->Kind == TRequest::TKind::Stop) return 0;  // nothing runs
  (void)AddProgramFont();
  Form1 = new TForm1(nullptr);
  Form1->HandOverKey = claim.Holds() ? claim.Key() : "";
  // A timer running elevated (started by the installer) still hears the user's later starts; the key
  // keeps out everyone else.
  (void)ChangeWindowMessageFilterEx(Form1->Handle(), WM_COPYDATA, MSGFLT_ALLOW, nullptr);
  Form1->HideMainForm();
  Form2 = new TForm2(nullptr);
  if (commandLine.Request) Form1->Perform(*commandLine.Request);
  application.Run();
  // The windows go with the application, as the framework frees its forms: the sound player closes
  // its device as the main window is destroyed.
  delete Form2;
  delete Form1;
  return 0;
}
