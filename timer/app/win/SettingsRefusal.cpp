// The settings file's first refusal of a run, told once the action that wrote has run to its end.
#include "SettingsRefusal.h"

#include "framework/base/Utf16.h"
#include "framework/texts/Texts.h"
#include "framework/win/Dialogs.h"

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

TSettingsRefusal::TSettingsRefusal(TIniFile& settings, TForm& window) : settings_(settings), window_(window) {
  settings_.OnWriteRefused = [this] { Refused(); };
  window_.BindMessage(kTellMessage, [this](TMessage&) { Tell(); });
}

TSettingsRefusal::~TSettingsRefusal() { settings_.OnWriteRefused = nullptr; }

// Told after the write's action has run to its end: a box at the write itself would hold a count that
// the command line starts (or an end action) until somebody answers it.
void TSettingsRefusal::Refused() {
  if (told_ != TTold::No) return;
  told_ = TTold::Pending;
  (void)PostMessageW(window_.Handle(), kTellMessage, 0, 0);
}

// Only a refusal of this run is told, whoever posts the message.
void TSettingsRefusal::Tell() {
  if (told_ != TTold::Pending) return;
  told_ = TTold::Yes;
  (void)MessageDlg(Text("settings.file.unwritable", {SettingsFilePath(settings_.FileName())}),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}
