// Tooltips through the system's common control; the tooltip watches the tools' windows itself.
#include "ToolTips.h"

#include <commctrl.h>

#include <iterator>

#include "AnsiText.h"
#include "WinControl.h"
#include "Window.h"

namespace {

// The common controls are loaded with the first tooltip, not with the program: under Wine the library
// is most of a small program's memory. It stays loaded for the tooltips' windows.
void LoadCommonControls() {
  using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  static const bool loaded = [] {
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    const FARPROC address = library ? GetProcAddress(library, "InitCommonControlsEx") : nullptr;
    if (!address) return false;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    // Through the one function type that converts to any other without a warning.
    return reinterpret_cast<InitFunction>(reinterpret_cast<void (*)()>(address))(&classes) != FALSE;
  }();
  (void)loaded;
}

// Wide enough for the longest hint line; the tooltip breaks lines only where the text does.
constexpr int kMaxTipWidth = 600;

// The tool record every common-control version accepts.
TOOLINFOW NewToolInfo() {
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  return info;
}

}  // namespace

void TToolTips::Add(TControl& control, HWND owner) {
  if (!window_) {
    LoadCommonControls();
    window_.reset(CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!window_) RaiseLastOSError();
    (void)SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  }
  std::wstring text = Utf8ToWide(control.Hint);
  TOOLINFOW info = NewToolInfo();
  info.uFlags = TTF_SUBCLASS;
  info.lpszText = text.data();
  if (control.IsWindowed()) {
    HWND window = static_cast<TWinControl&>(control).Handle();
    info.uFlags |= TTF_IDISHWND;
    info.hwnd = window;
    info.uId = reinterpret_cast<UINT_PTR>(window);
  } else {
    if (!control.Parent()) return;
    info.hwnd = control.Parent()->Handle();
    info.uId = nextId_++;
    info.rect = control.WindowBoundsRect();
  }
  (void)SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TToolTips::Clear() {
  if (!window_) return;
  TOOLINFOW info = NewToolInfo();
  while (SendMessageW(window_.get(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info)))
    (void)SendMessageW(window_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  nextId_ = 1;
}

void TToolTips::SetActive(bool active) {
  if (window_) (void)SendMessageW(window_.get(), TTM_ACTIVATE, active, 0);
}

std::string TToolTips::CurrentText() const {
  if (!window_ || !IsWindowVisible(window_.get())) return "";
  wchar_t text[1024] = L"";
  TOOLINFOW info = NewToolInfo();
  info.lpszText = text;
  if (!SendMessageW(window_.get(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info))) return "";
  info.lpszText = text;
  (void)SendMessageW(window_.get(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
  return WideToUtf8(text);
}
