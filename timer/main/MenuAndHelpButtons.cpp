// The skin's menu button, which opens the tray's menu, and its help button.
#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "framework/base/Utf16.h"
#include "framework/base/Utf8Path.h"
#include "framework/win/ProgramPath.h"
#include "timer/main/MainWindow.h"
#include "timer/settings/Language.h"
#include "timer/texts/HelpFile.h"

void TMainWindow::MenuClick(TObject*) { OnCommand(Command::OpenMenu()); }

// The help in the language in use, from the program's folder whatever the working directory; a
// failure is silent.
void TMainWindow::HelpClick(TObject*) {
  const std::string folder = ProgramFolder() + "\\";
  const std::string file =
      HelpFileFor(CurrentLanguage(), [&](const std::string& name) { return FileExists(folder + name); });
  (void)ShellExecuteW(nullptr, L"Open", Utf8ToWide(folder + file).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
