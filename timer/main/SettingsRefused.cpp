// A settings file that may not be written (read-only, a folder of its name, a Windows directory closed to
// the user): the timer goes on with what it holds, and the user hears of it once a run, not at every
// change, which would put a box in front of each click.
#include <windows.h>

#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"
#include "framework/win/Dialogs.h"
#include "timer/main/MainWindow.h"

namespace {

// The service puts a bare name in the Windows directory: the user is told where to look.
std::string SettingsFilePath(const std::string& name) {
  if (name.find_first_of("\\/:") != std::string::npos) return name;
  wchar_t folder[MAX_PATH] = L"";
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return name;
  return WideToUtf8(std::wstring(folder, length)) + "\\" + name;
}

}  // namespace

// Told after the write's action has run to its end: a box at the write itself would hold a count that
// the command line starts (or an end action) until somebody answers it.
void TMainWindow::SettingsWriteRefused() {
  if (settingsRefusalTold_ != TRefusalTold::No) return;
  settingsRefusalTold_ = TRefusalTold::Pending;
  (void)PostMessageW(Handle(), kTellSettingsRefused, 0, 0);
}

// Only a refusal of this run is told, whoever posts the message.
void TMainWindow::WMTellSettingsRefused(TMessage&) {
  if (settingsRefusalTold_ != TRefusalTold::Pending) return;
  settingsRefusalTold_ = TRefusalTold::Yes;
  (void)MessageDlg(Text("settings.file.unwritable", {SettingsFilePath(SettingsFile.FileName())}),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}
