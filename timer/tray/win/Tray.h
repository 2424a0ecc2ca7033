// TTray: the timer's icon in the notification area of the main window's handle, its tip, its balloon
// and its menu. The icon's clicks and the menu's items are commands; what it shows is handed to it.
#pragma once

#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>

#include "framework/win/Form.h"
#include "framework/win/IniFile.h"
#include "timer/app/TrayTip.h"
#include "timer/tray/win/TrayMenu.h"

class TTray {
 public:
  using TCommandHandler = TTrayMenu::TCommandHandler;
  // Adds the icon to the window's handle and listens for its messages.
  TTray(TForm& window, TIniFile& settings, TCommandHandler onCommand);
  // The icon goes from the notification area, unless it went already.
  ~TTray();
  TTray(const TTray&) = delete;
  TTray& operator=(const TTray&) = delete;

  // The icon's registration record, filled afresh for every call.
  NOTIFYICONDATAW Record(bool adding) const;
  // The icon's tip as the shell was last told it; the shell is told only when the text changes.
  const std::string& Tip() const { return tip_; }
  void SetTip(const std::string& tip);
  // The icon's notification balloon with the text, unless the settings turn it off; a click on it shows
  // the window.
  void Notify(const std::string& text);
  // The menu at the mouse pointer.
  void PopupAtPointer();
  // Takes the icon from the notification area at the exit, before the program's last messages.
  void RemoveIcon();

  TTrayMenu Menu;
  // The icon is there from the first step of the start-up, but the settings window, which the menu and
  // the restored window's option switches reach, comes last: a message box of the start-up (which runs
  // its own message loop) leaves the icon inert until the application says the start-up has ended.
  bool Answers = false;

 private:
  bool AddIcon();
  void IconMessage(TMessage& message);

  TForm& window_;
  TIniFile& settings_;
  TCommandHandler onCommand_;
  std::string tip_ = TrayTitle();
  bool removed_ = false;
  // Sent to every top-level window when the notification area is made anew.
  const UINT taskbarCreated_;
};

// Hands the icon's record to the shell (Shell_NotifyIconW); true when it accepted. Tests put in their
// own, to see what the icon was given.
using TShellNotifyIcon = bool (*)(DWORD message, NOTIFYICONDATAW& record);
extern TShellNotifyIcon ShellNotifyIcon;
