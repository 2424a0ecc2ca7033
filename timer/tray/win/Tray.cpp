#include "Tray.h"

#include <utility>

#include "contract/Contract.h"
#include "framework/base/Utf16.h"
#include "timer/resources/ResourceIds.h"
#include "timer/settings/Settings.h"

TShellNotifyIcon ShellNotifyIcon = [](DWORD message, NOTIFYICONDATAW& record) {
  return Shell_NotifyIconW(message, &record) != FALSE;
};

namespace {

// The one icon of the timer.
constexpr UINT kIconId = 1;

void CopyTip(NOTIFYICONDATAW& record, const std::string& tip) {
  lstrcpynW(record.szTip, Utf8ToWide(tip).c_str(), 64);
}

HICON TimerIcon() { return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TIMER)); }

}  // namespace

TTray::TTray(TForm& window, TIniFile& settings, TCommandHandler onCommand)
    : Menu(settings, onCommand),
      window_(window),
      settings_(settings),
      onCommand_(std::move(onCommand)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  window_.BindMessage(kTrayMessage, [this](TMessage& message) { IconMessage(message); });
  // When the notification area is made anew (Explorer restarted), the icon is the only way back in.
  window_.BindMessage(taskbarCreated_, [this](TMessage&) {
    if (!removed_) (void)AddIcon();
  });
  (void)AddIcon();
}

TTray::~TTray() {
  if (!removed_) RemoveIcon();
  window_.BindMessage(kTrayMessage, nullptr);
  window_.BindMessage(taskbarCreated_, nullptr);
}

// The icon's record in its first form (no version, no balloon). The wide variant of that form
// carries the Russian tip whatever the system's ANSI code page is.
NOTIFYICONDATAW TTray::Record(bool adding) const {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window_.Handle();
  record.uID = kIconId;
  if (adding) {
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = kTrayMessage;
    record.hIcon = TimerIcon();
    CopyTip(record, tip_);
  }
  return record;
}

void TTray::RemoveIcon() {
  removed_ = true;
  NOTIFYICONDATAW record = Record(false);
  (void)ShellNotifyIcon(NIM_DELETE, record);
}

bool TTray::AddIcon() {
  NOTIFYICONDATAW record = Record(true);
  return ShellNotifyIcon(NIM_ADD, record);
}

void TTray::SetTip(const std::string& tip) {
  if (tip == tip_) return;
  tip_ = tip;
  NOTIFYICONDATAW record = Record(false);
  record.uFlags = NIF_TIP;
  CopyTip(record, tip_);
  (void)ShellNotifyIcon(NIM_MODIFY, record);
}

// The balloon of the icon, in the wide record's whole form, with the timer's own icon; the shell
// decides whether it comes now (a full-screen program, "do not disturb"), the sound and the window come
// all the same. A settings file that may not be read turns nothing off.
void TTray::Notify(const std::string& text) {
  if (!ReadSetting(settings_, Setting::Notification)) return;
  NOTIFYICONDATAW record = Record(false);
  record.cbSize = sizeof(record);
  record.uFlags = NIF_INFO;
  record.hIcon = record.hBalloonIcon = TimerIcon();
  record.dwInfoFlags = NIIF_USER;
  lstrcpynW(record.szInfoTitle, Utf8ToWide(TrayTitle()).c_str(), ARRAYSIZE(record.szInfoTitle));
  lstrcpynW(record.szInfo, Utf8ToWide(text).c_str(), ARRAYSIZE(record.szInfo));
  (void)ShellNotifyIcon(NIM_MODIFY, record);
}

void TTray::IconMessage(TMessage& message) {
  if (!Answers) return;
  if (message.LParam == WM_LBUTTONDBLCLK) {
    onCommand_(Command::ToggleWindow());
  } else if (message.LParam == WM_RBUTTONDOWN) {
    PopupAtPointer();
  } else if (message.LParam == NIN_BALLOONUSERCLICK) {
    onCommand_(Command::ShowWindow());
  }
}

void TTray::PopupAtPointer() {
  POINT at;
  (void)GetCursorPos(&at);
  (void)SetForegroundWindow(window_.Handle());
  Menu.Popup(window_.Handle(), at.x, at.y);
}
