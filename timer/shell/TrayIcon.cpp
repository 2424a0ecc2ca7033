// The tray icon, its notifications, the popup menu, and the help button.
#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "framework/base/Utf8Path.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "framework/win/ProgramPath.h"
#include "timer/forms/MainWindowDescription.h"
#include "timer/main/MainWindow.h"
#include "timer/resources/ResourceIds.h"
#include "timer/settings/Language.h"
#include "timer/settings/Settings.h"
#include "timer/texts/HelpFile.h"

TShellNotifyIcon ShellNotifyIcon = [](DWORD message, NOTIFYICONDATAW& record) {
  return Shell_NotifyIconW(message, &record) != FALSE;
};

namespace {

void CopyTip(NOTIFYICONDATAW& record, const std::string& tip) {
  lstrcpynW(record.szTip, Utf8ToWide(tip).c_str(), 64);
}

}  // namespace

// The icon's record in its first form (no version, no balloon). The wide variant of that form
// carries the Russian tip whatever the system's ANSI code page is.
NOTIFYICONDATAW TMainWindow::TrayRecord(int id, bool adding) {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = Handle();
  record.uID = static_cast<UINT>(id);
  if (adding) {
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = kTrayMessage;
    record.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TIMER));
    CopyTip(record, trayTip_);
  }
  return record;
}

bool TMainWindow::CreateTrayIcon(int id) {
  NOTIFYICONDATAW record = TrayRecord(id, true);
  return ShellNotifyIcon(NIM_ADD, record);
}

bool TMainWindow::DeleteTrayIcon(int id) {
  NOTIFYICONDATAW record = TrayRecord(id, false);
  return ShellNotifyIcon(NIM_DELETE, record);
}

void TMainWindow::SetTrayTip(const std::string& tip) {
  if (tip == trayTip_) return;
  trayTip_ = tip;
  NOTIFYICONDATAW record = TrayRecord(1, false);
  record.uFlags = NIF_TIP;
  CopyTip(record, trayTip_);
  (void)ShellNotifyIcon(NIM_MODIFY, record);
}

// The balloon of the icon, in the wide record's whole form, with the timer's own icon; the shell
// decides whether it comes now (a full-screen program, "do not disturb"), the sound and the window come
// all the same. A settings file that may not be read turns nothing off.
void TMainWindow::Notify(const std::string& text) {
  if (!ReadSetting(SettingsFile, Setting::Notification)) return;
  NOTIFYICONDATAW record = TrayRecord(1, false);
  record.cbSize = sizeof(record);
  record.uFlags = NIF_INFO;
  record.hIcon = record.hBalloonIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TIMER));
  record.dwInfoFlags = NIIF_USER;
  lstrcpynW(record.szInfoTitle, Utf8ToWide(TrayTitle()).c_str(), ARRAYSIZE(record.szInfoTitle));
  lstrcpynW(record.szInfo, Utf8ToWide(text).c_str(), ARRAYSIZE(record.szInfo));
  (void)ShellNotifyIcon(NIM_MODIFY, record);
}

// The icon is there from the first step of the start-up, but answers only from its end.
void TMainWindow::WMTrayIcon(TMessage& message) {
  if (!TrayIconAnswers) return;
  if (message.LParam == WM_LBUTTONDBLCLK) {
    OnCommand(Command::ToggleWindow());
  } else if (message.LParam == WM_RBUTTONDOWN) {
    PopupAtPointer();
  } else if (message.LParam == NIN_BALLOONUSERCLICK) {
    OnCommand(Command::ShowWindow());
  }
}

// When the notification area is made anew (Explorer restarted), the icon is the only way back in.
void TMainWindow::WMTaskbarCreated(TMessage&) { (void)CreateTrayIcon(1); }

void TMainWindow::PopupAtPointer() {
  POINT at;
  (void)GetCursorPos(&at);
  (void)SetForegroundWindow(Handle());
  UpdateCountItems();
  UpdateStartItems();
  TrayMenu->Popup(Handle(), at.x, at.y);
}

void TMainWindow::MenuClick(TObject*) { PopupAtPointer(); }

// The help in the language in use, from the program's folder whatever the working directory; a
// failure is silent.
void TMainWindow::HelpClick(TObject*) {
  const std::string folder = ProgramFolder() + "\\";
  const std::string file =
      HelpFileFor(CurrentLanguage(), [&](const std::string& name) { return FileExists(folder + name); });
  (void)ShellExecuteW(nullptr, L"Open", Utf8ToWide(folder + file).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TMainWindow::SettingsItemClick(TObject*) { OnCommand(Command::OpenSettings()); }

void TMainWindow::RestoreItemClick(TObject*) { OnCommand(Command::ShowWindow()); }

void TMainWindow::HideItemClick(TObject*) { OnCommand(Command::HideWindow()); }

void TMainWindow::ExitItemClick(TObject*) { OnCommand(Command::Exit()); }
