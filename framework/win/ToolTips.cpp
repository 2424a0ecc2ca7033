// Tooltips through the system's common control; the tooltip watches the tools' windows itself.
#include "ToolTips.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "AnsiText.h"
#include "CommonControls.h"
#include "WinControl.h"
#include "Window.h"

namespace {

// Wide enough for the longest hint line; the tooltip breaks lines only where the text does.
constexpr int kMaxTipWidth = 600;

// The tool record every common-control version accepts.
TOOLINFOW NewToolInfo() {
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  return info;
}

}  // namespace

void TToolTips::MakeWindow(HWND owner) {
  LoadCommonControls();
  // TTS_NOPREFIX keeps an ampersand in a hint as text; TTS_ALWAYSTIP shows tips even while the
  // owner is inactive.
  window_.reset(CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr));
  if (!window_) RaiseLastOSError();
  (void)SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

// The tooltip finds a tool by hwnd and uId together, so both go with each message, and sameTool in
// SetTools compares the same pair.
void TToolTips::Send(UINT message, Tool& tool, UINT moreFlags) {
  TOOLINFOW info = NewToolInfo();
  info.uFlags = tool.flags | moreFlags;
  info.hwnd = tool.window;
  info.uId = tool.id;
  info.rect = tool.rect;
  info.lpszText = tool.text.data();
  (void)SendMessageW(window_.get(), message, 0, reinterpret_cast<LPARAM>(&info));
}

void TToolTips::SetTools(const std::vector<TControl*>& controls, HWND owner) {
  std::vector<Tool> wanted;
  for (TControl* control : controls) {
    if (control->IsWindowed()) {
      HWND window = static_cast<TWinControl*>(control)->Handle();
      // TTF_IDISHWND makes the whole window the tool, so the rectangle stays empty.
      wanted.push_back(
          {window, reinterpret_cast<UINT_PTR>(window), TTF_IDISHWND, RECT{}, Utf8ToWide(control->Hint)});
    } else if (control->Parent()) {
      // The control's address serves as an id unique on the parent's window; the rectangle is in
      // that window's pixels. A windowless control without a parent gets no tool.
      wanted.push_back({control->Parent()->Handle(), reinterpret_cast<UINT_PTR>(control), 0,
                        control->WindowBoundsRect(), Utf8ToWide(control->Hint)});
    }
  }
  // No tooltip window is made until a tool is wanted; once there is one, an empty list still goes
  // on and removes the old tools.
  if (!window_ && wanted.empty()) return;
  if (!window_) MakeWindow(owner);
  const auto sameTool = [](const Tool& a, const Tool& b) { return a.window == b.window && a.id == b.id; };
  for (Tool& old : tools_)
    if (std::none_of(wanted.begin(), wanted.end(), [&](const Tool& t) { return sameTool(t, old); }))
      Send(TTM_DELTOOLW, old);
  for (Tool& tool : wanted) {
    const auto old =
        std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return sameTool(t, tool); });
    if (old == tools_.end()) {
      Send(TTM_ADDTOOLW, tool, TTF_SUBCLASS);
      continue;
    }
    // A kept tool whose rectangle moved but whose text stayed costs one message, an unchanged one
    // none.
    if (!EqualRect(&old->rect, &tool.rect)) Send(TTM_NEWTOOLRECTW, tool);
    if (old->text != tool.text) Send(TTM_UPDATETIPTEXTW, tool);
  }
  // Replaced only now, since both loops compare against the tools last sent.
  tools_ = std::move(wanted);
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
  // The first message fills info, so the pointer is set to the local buffer again before the text
  // is asked for.
  info.lpszText = text;
  (void)SendMessageW(window_.get(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
  return WideToUtf8(text);
}
