// Modal message dialogs with captions and buttons in the program's language, and any set of buttons.
#include "Dialogs.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "AnsiText.h"
#include "Handles.h"
#include "Window.h"
#include "framework/texts/Texts.h"

namespace {

const wchar_t kClassName[] = L"TMessageForm";

// A button's control id is its result cast to int, and WindowMessage casts ids back. The values
// must match the system's because Esc arrives as IDCANCEL.
static_assert(static_cast<int>(TModalResult::mrOk) == IDOK &&
              static_cast<int>(TModalResult::mrCancel) == IDCANCEL &&
              static_cast<int>(TModalResult::mrAbort) == IDABORT &&
              static_cast<int>(TModalResult::mrRetry) == IDRETRY &&
              static_cast<int>(TModalResult::mrIgnore) == IDIGNORE &&
              static_cast<int>(TModalResult::mrYes) == IDYES && static_cast<int>(TModalResult::mrNo) == IDNO);

struct ButtonKind {
  TMsgDlgBtn button;
  TModalResult result;
  const char* labelKey;
};

// The order here is the order of the buttons from left to right, whatever set the caller passes;
// the first one present is the default and gets the focus.
const ButtonKind kButtonKinds[] = {
    {TMsgDlgBtn::mbYes, TModalResult::mrYes, "dialog.button.yes"},
    {TMsgDlgBtn::mbNo, TModalResult::mrNo, "dialog.button.no"},
    {TMsgDlgBtn::mbOK, TModalResult::mrOk, "dialog.button.ok"},
    {TMsgDlgBtn::mbCancel, TModalResult::mrCancel, "dialog.button.cancel"},
    {TMsgDlgBtn::mbAbort, TModalResult::mrAbort, "dialog.button.abort"},
    {TMsgDlgBtn::mbRetry, TModalResult::mrRetry, "dialog.button.retry"},
    {TMsgDlgBtn::mbIgnore, TModalResult::mrIgnore, "dialog.button.ignore"},
};

std::wstring Label(const ButtonKind& kind) { return Utf8ToWide(Text(kind.labelKey)); }

const char* CaptionKey(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return "dialog.caption.warning";
    case TMsgDlgType::mtError:
      return "dialog.caption.error";
    case TMsgDlgType::mtInformation:
      return "dialog.caption.information";
    case TMsgDlgType::mtConfirmation:
      return "dialog.caption.confirmation";
  }
  return "";
}

// A shared system icon: never destroyed.
HICON IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return LoadIconW(nullptr, IDI_WARNING);
    case TMsgDlgType::mtError:
      return LoadIconW(nullptr, IDI_ERROR);
    case TMsgDlgType::mtInformation:
      return LoadIconW(nullptr, IDI_INFORMATION);
    case TMsgDlgType::mtConfirmation:
      return LoadIconW(nullptr, IDI_QUESTION);
  }
  return nullptr;
}

UniqueFont CreateMessageFont() {
  // The size of the structure as Windows XP knows it, which later versions accept too.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
  (void)SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  return UniqueFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

// Measures text wrapped at maxWidth. DrawTextW narrows the rectangle to shorter text and widens it
// for a single word that does not fit, so the width returned can lie on either side of maxWidth.
SIZE TextSize(HDC dc, const std::wstring& text, int maxWidth) {
  RECT bounds{0, 0, maxWidth, 0};
  (void)DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  return {bounds.right, bounds.bottom};
}

// The other top-level windows of the thread, disabled while the dialog runs, as a modal window wants.
class DisabledThreadWindows {
 public:
  explicit DisabledThreadWindows(HWND dialog) : dialog_(dialog) {
    (void)EnumThreadWindows(GetCurrentThreadId(), &DisabledThreadWindows::Disable,
                            reinterpret_cast<LPARAM>(this));
  }
  // Enables only the windows this object disabled. It runs as Run returns, while the dialog's
  // window still exists, so the owner can already take the activation when the dialog is
  // destroyed.
  ~DisabledThreadWindows() {
    for (HWND window : windows_) (void)EnableWindow(window, TRUE);
  }
  DisabledThreadWindows(const DisabledThreadWindows&) = delete;
  DisabledThreadWindows& operator=(const DisabledThreadWindows&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* disabled = reinterpret_cast<DisabledThreadWindows*>(self);
    // Windows that are already disabled are not recorded: with one dialog opened over another, the
    // inner one must not enable what the outer one holds disabled.
    if (window != disabled->dialog_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      (void)EnableWindow(window, FALSE);
      disabled->windows_.push_back(window);
    }
    return TRUE;
  }

  HWND dialog_;
  std::vector<HWND> windows_;
};

// The constructor creates the hidden window and lays out its contents; Run shows it and pumps
// messages until WindowMessage, through Finish, has stored a result. An object serves for one Run,
// since result_ is not reset.
class MessageDialog : private TWindowTarget {
 public:
  MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons);
  MessageDialog(const MessageDialog&) = delete;
  MessageDialog& operator=(const MessageDialog&) = delete;

  TModalResult Run();

 private:
  LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  void Layout(const std::wstring& text, HICON icon);
  HWND AddChild(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& bounds, int id);
  bool HasButton(int id) const;
  void Finish(TModalResult result);

  std::vector<ButtonKind> buttons_;
  // The answer when the dialog is closed without pressing one of its buttons.
  TModalResult closeResult_;
  // mrNone also means that the dialog is still waiting: Run loops as long as it stands here.
  TModalResult result_ = TModalResult::mrNone;
  // Declared before the window, so it is destroyed after it: the child controls use the font
  // without owning it.
  UniqueFont font_;
  UniqueWindow window_;
};

MessageDialog::MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons)
    : font_(CreateMessageFont()) {
  for (const ButtonKind& kind : kButtonKinds) {
    if (buttons.contains(kind.button)) buttons_.push_back(kind);
  }
  // Closing a dialog with a single button counts as pressing it, so one with only OK gives mrOk.
  // Any other set gives mrCancel, even Yes and No without a Cancel button.
  closeResult_ = buttons_.size() == 1 ? buttons_.front().result : TModalResult::mrCancel;

  const TWindowClass windowClass{.Name = kClassName,
                                 .Cursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)};
  // Created without WS_VISIBLE, so nothing shows before Layout has set the size and Run has
  // disabled the other windows. The active window becomes the owner, which keeps the dialog above
  // it.
  window_.reset(CreateTargetWindow(*this, windowClass, Utf8ToWide(Text(CaptionKey(type))),
                                   {.ExStyle = WS_EX_DLGMODALFRAME,
                                    .Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                    .Parent = GetActiveWindow()}));
  Layout(Utf8ToWide(text), IconOf(type));
}

HWND MessageDialog::AddChild(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& bounds,
                             int id) {
  HWND child =
      CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                      bounds.right - bounds.left, bounds.bottom - bounds.top, window_.get(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // A child control does not take its parent's font by itself; without this it would draw in the
  // system font and not fit the sizes Layout measured.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  return child;
}

// Sizes follow the dialog units of the message font, so the dialog looks like the system's own at any
// font size: the text wraps at half the screen width and the window takes the size of its contents.
void MessageDialog::Layout(const std::wstring& text, HICON icon) {
  WindowDc dc(window_.get());
  // All measuring below depends on this font being selected. Declared after dc, it is destroyed
  // before it.
  ScopedSelect selectFont(dc.get(), font_.get());
  TEXTMETRICW metrics{};
  (void)GetTextMetricsW(dc.get(), &metrics);
  const wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE alphabetSize{};
  (void)GetTextExtentPoint32W(dc.get(), alphabet, 52, &alphabetSize);
  // The average width of the 52 letters, rounded to the nearest pixel: a total of 338 gives 338 /
  // 26 = 13, then (13 + 1) / 2 = 7 for an average of 6.5.
  const int unitX = (alphabetSize.cx / 26 + 1) / 2;
  const int unitY = metrics.tmHeight;
  // A horizontal unit is a quarter of the average letter width, a vertical one an eighth of the
  // font height, and MulDiv rounds to the nearest. With unitX 6 and unitY 13, dluX(50) is 75 and
  // dluY(14) is 23.
  auto dluX = [&](int n) { return MulDiv(n, unitX, 4); };
  auto dluY = [&](int n) { return MulDiv(n, unitY, 8); };

  const int margin = dluX(8);
  const int iconSize = GetSystemMetrics(SM_CXICON);
  const SIZE textSize = TextSize(dc.get(), text, GetSystemMetrics(SM_CXSCREEN) / 2);
  // All buttons share one width: at least 50 units, or more when the longest label with a margin
  // on each side needs it.
  int buttonWidth = dluX(50);
  for (const ButtonKind& kind : buttons_) {
    buttonWidth = std::max<int>(buttonWidth, TextSize(dc.get(), Label(kind), MAXSHORT).cx + 2 * margin);
  }
  const int buttonHeight = dluY(14);
  const int buttonGap = dluX(4);
  // There is one gap fewer than buttons: two of 75 pixels with a gap of 6 take 156. With no
  // buttons this is minus one gap, and the text decides the client width.
  const int buttonsWidth =
      static_cast<int>(buttons_.size()) * buttonWidth + (static_cast<int>(buttons_.size()) - 1) * buttonGap;

  const int textLeft = margin + iconSize + dluX(10);
  const int clientWidth = std::max<int>(textLeft + textSize.cx + margin, buttonsWidth + 2 * margin);
  // The row of buttons stands below the taller of the icon and the text.
  const int buttonsTop = dluY(8) + std::max<int>(iconSize, textSize.cy) + dluY(10);
  const int clientHeight = buttonsTop + buttonHeight + dluY(8);

  HWND iconControl =
      AddChild(L"STATIC", nullptr, SS_ICON, {margin, dluY(8), margin + iconSize, dluY(8) + iconSize}, -1);
  SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // Text shorter than the icon stands level with its middle.
  const int textTop = dluY(8) + std::max<int>(0, (iconSize - textSize.cy) / 2);
  AddChild(L"STATIC", text.c_str(), SS_LEFT | SS_NOPREFIX,
           {textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy}, -1);
  int left = (clientWidth - buttonsWidth) / 2;
  for (const ButtonKind& kind : buttons_) {
    // The addresses are compared, so kind must stay a reference into buttons_; a copy would never
    // match and no button would be the default.
    const DWORD style = WS_TABSTOP | (&kind == &buttons_.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    AddChild(L"BUTTON", Label(kind).c_str(), style,
             {left, buttonsTop, left + buttonWidth, buttonsTop + buttonHeight},
             static_cast<int>(kind.result));
    left += buttonWidth + buttonGap;
  }

  // Grows the client size by the caption and borders of the window's own styles. The left and top
  // edges become negative, so the outer size is the difference between the edges.
  RECT frame{0, 0, clientWidth, clientHeight};
  (void)AdjustWindowRectEx(&frame, GetWindowLongW(window_.get(), GWL_STYLE), FALSE,
                           GetWindowLongW(window_.get(), GWL_EXSTYLE));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  (void)SetWindowPos(window_.get(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MessageDialog::HasButton(int id) const {
  return std::any_of(buttons_.begin(), buttons_.end(),
                     [id](const ButtonKind& kind) { return static_cast<int>(kind.result) == id; });
}

// The loop waits in GetMessage, which handles messages sent from other threads without returning; a
// posted message wakes it to see the result.
void MessageDialog::Finish(TModalResult result) {
  result_ = result;
  (void)PostMessageW(window_.get(), WM_NULL, 0, 0);
}

// A nested message loop: everything else of the thread, its timers included, goes on while the dialog
// waits for an answer.
TModalResult MessageDialog::Run() {
  // Lives until Run returns, so the other windows stay disabled for the whole loop.
  DisabledThreadWindows disabled(window_.get());
  (void)ShowWindow(window_.get(), SW_SHOW);
  // IsDialogMessageW moves the focus by Tab from the control that has it, so the first button gets
  // it at the start.
  if (!buttons_.empty()) (void)SetFocus(GetDlgItem(window_.get(), static_cast<int>(buttons_.front().result)));
  MSG message;
  while (result_ == TModalResult::mrNone) {
    // The null window takes messages for the whole thread. IsDialogMessageW then picks out the
    // dialog's own and turns Tab, Enter and Esc into focus moves and button commands; the rest are
    // dispatched as usual.
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT has been taken from the queue by this inner loop, so it is posted again with its
      // exit code for the loop outside, and the dialog ends as if closed.
      PostQuitMessage(static_cast<int>(message.wParam));
      result_ = closeResult_;
    } else if (got > 0 && !IsDialogMessageW(window_.get(), &message)) {
      (void)TranslateMessage(&message);
      (void)DispatchMessageW(&message);
    }
  }
  return result_;
}

LRESULT MessageDialog::WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // Esc arrives as IDCANCEL whether or not there is a Cancel button.
      const int id = LOWORD(wParam);
      // In a dialog with only OK, Esc matches no button and gives closeResult_, which is mrOk;
      // with a Cancel button, it matches that one.
      if (HasButton(id)) {
        Finish(static_cast<TModalResult>(id));
      } else if (id == IDCANCEL) {
        Finish(closeResult_);
      }
      return 0;
    }
    case WM_CLOSE:
      // Not passed on to DefWindowProcW, which would destroy the window while Run still uses it.
      Finish(closeResult_);
      return 0;
    // IsDialogMessageW asks this when Enter is pressed with the focus on no push button. This
    // window is not of the system's dialog class, so it must name its default button itself.
    case DM_GETDEFID:
      return buttons_.empty() ? 0 : MAKELRESULT(static_cast<int>(buttons_.front().result), DC_HASDEFID);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons) {
  // The temporary dialog, and its window with it, is destroyed only after Run has returned the
  // result.
  return MessageDialog(text, type, buttons).Run();
}
