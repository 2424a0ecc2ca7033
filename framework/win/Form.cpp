// Forms: top-level windows of the application.
#include "Form.h"

#include <algorithm>
#include <vector>

#include "Application.h"
#include "Button.h"
#include "DisplayScale.h"
#include "RadioButton.h"

namespace {

// The windowed controls below parent, in child order, depth first.
void CollectWindowed(const TWinControl& parent, std::vector<TWinControl*>& out) {
  // A container precedes its own children, which makes this list the order Tab follows. The cast
  // relies on IsWindowed being true only for a TWinControl.
  for (TControl* c : parent.Controls()) {
    if (!c->IsWindowed()) continue;
    auto* control = static_cast<TWinControl*>(c);
    out.push_back(control);
    CollectWindowed(*control, out);
  }
}

bool Focusable(TWinControl* control) {
  // IsWindowVisible also looks at the parents, so a control on a hidden container does not count.
  return control->HandleAllocated() && IsWindowVisible(control->Handle()) &&
         IsWindowEnabled(control->Handle());
}

bool TabStop(TWinControl* control) {
  if (!Focusable(control)) return false;
  // A radio button answers for its group instead of by its own style bit, so Tab does not stop at
  // each button of a group.
  if (const auto* radio = dynamic_cast<const TRadioButton*>(control)) return radio->GroupTabStop();
  return (GetWindowLongPtrW(control->Handle(), GWL_STYLE) & WS_TABSTOP) != 0;
}

bool FocusableRadioButton(TWinControl* control) {
  return dynamic_cast<TRadioButton*>(control) && Focusable(control);
}

// A field reached by Tab shows its whole text selected, as in a dialog, so typing replaces it.
void FocusByTab(TWinControl* control) {
  (void)SetFocus(control->Handle());
  // The control is asked first because only one that reports DLGC_HASSETSEL understands EM_SETSEL;
  // the range 0 to -1 is the whole text.
  if (SendMessageW(control->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    (void)SendMessageW(control->Handle(), EM_SETSEL, 0, -1);
}

// The next control after the one at index that passes the test, going round; none when no other does.
template <typename Test>
TWinControl* NextAround(const std::vector<TWinControl*>& controls, std::ptrdiff_t index, bool backwards,
                        Test test) {
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  for (std::ptrdiff_t i = 1; i <= count; ++i) {
    // The second modulo lifts a negative remainder back into range: from index 0 backwards among 4
    // controls, -1 becomes 3. An index of -1 or count also works, as a start just outside the
    // list. An empty list never gets here, so nothing is divided by zero.
    const std::ptrdiff_t at = ((index + (backwards ? -i : i)) % count + count) % count;
    if (at != index && test(controls[static_cast<size_t>(at)])) return controls[static_cast<size_t>(at)];
  }
  return nullptr;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  // Called on the base class to set the flag alone; the form's own SetVisible would go on to the
  // tooltips and the taskbar entry.
  TControl::SetVisible(false);
  Application->FormCreated(this);
}

TForm::~TForm() { Application->FormDestroyed(this); }

// The size calculations pass this and ExStyle to AdjustWindowRectEx, so both must describe the
// frame the window really has.
DWORD TForm::Style() const {
  switch (borderStyle_) {
    case TFormBorderStyle::bsNone:
      return WS_POPUP;
    case TFormBorderStyle::bsDialog:
      return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    case TFormBorderStyle::bsSizeToolWin:
      return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    case TFormBorderStyle::bsToolWindow:
      return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case TFormBorderStyle::bsSingle:
      break;
  }
  return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

DWORD TForm::ExStyle() const {
  DWORD ex = 0;
  // FormStyle is a plain field: assigning it does not by itself touch a window that already
  // exists.
  if (FormStyle == TFormStyle::fsStayOnTop) ex |= WS_EX_TOPMOST;
  if (borderStyle_ == TFormBorderStyle::bsSizeToolWin || borderStyle_ == TFormBorderStyle::bsToolWindow)
    ex |= WS_EX_TOOLWINDOW;
  if (borderStyle_ == TFormBorderStyle::bsDialog) ex |= WS_EX_DLGMODALFRAME;
  if (alphaBlend_) ex |= WS_EX_LAYERED;
  return ex;
}

void TForm::FillCreateParams(TCreateParams& params) {
  // WS_CLIPCHILDREN keeps the form's own painting off its child windows, which would otherwise
  // flicker.
  params.Style = Style() | WS_CLIPCHILDREN;
  params.ExStyle = ExStyle();
  params.Parent = Application->Handle();  // the owner: forms get no taskbar entry of their own
  params.OwnClassName = WindowClassName;
  params.X = Left(), params.Y = Top(), params.Width = Width(), params.Height = Height();
}

void TForm::CreateHandle() {
  TWinControl::CreateHandle();
  // The monitor's scale can be asked only once the window exists. Centring comes after it because
  // a new scale changes the size: 400 wide on a 1920 screen starts at 760, 800 wide at 560.
  SetScale(ScaleFactorForDpi(WindowDpi(Handle())));
  if (Centred)
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2,
              Width(), Height());
  // A window made with WS_EX_LAYERED stays invisible until its alpha has been set.
  ApplyAlpha();
  if (icon_) {
    (void)SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    (void)SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  }
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  // Measured with the old frame before the style changes, so that the client area keeps its size
  // and the outer bounds absorb the difference.
  const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  borderStyle_ = style;
  if (HandleAllocated()) {
    // Windows caches the frame, so the new styles take effect only with SWP_FRAMECHANGED below.
    SetWindowLongPtrW(Handle(), GWL_STYLE, Style() | WS_CLIPCHILDREN);
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ExStyle());
    (void)SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  SetClientSize(clientWidth, clientHeight);
}

int TForm::ClientWidth() const {
  // Adjusting an empty rectangle yields the frame alone, without needing a window. With a frame of
  // 6 in all, a width of 406 at scale 2 gives (406 - 6) / 2 = 200.
  RECT frame{0, 0, 0, 0};
  (void)AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  return (Width() - (frame.right - frame.left)) / scale_;
}

int TForm::ClientHeight() const {
  RECT frame{0, 0, 0, 0};
  (void)AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  return (Height() - (frame.bottom - frame.top)) / scale_;
}

void TForm::SetClientSize(int width, int height) {
  // The inverse of ClientWidth and ClientHeight: only the client area is multiplied by the scale,
  // then the frame is added, so 200 at scale 2 becomes 406 again.
  RECT frame{0, 0, width * scale_, height * scale_};
  (void)AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  SetBounds(Left(), Top(), frame.right - frame.left, frame.bottom - frame.top);
}

void TForm::SetScale(int factor) {
  // Keeps scale_ at 1 or more, as the client size is divided by it.
  factor = std::max(factor, 1);
  if (factor == scale_) return;
  // Must be read before scale_ changes, since both the division here and the multiplication in
  // SetClientSize use it.
  const int width = ClientWidth(), height = ClientHeight();
  scale_ = factor;
  SetClientSize(width, height);
  ScaleChanged();
  // Tooltips are made again only if hints were asked for; a hidden form just marks them for its
  // next show.
  if (hintsUsed_) RegisterHints();
}

void TForm::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TForm::AdjustSize() {
  // While the form is loading its controls may be incomplete; Loaded calls this again afterwards.
  if (!autoSize_ || Loading()) return;
  int right = 0, bottom = 0;
  for (TControl* c : Controls()) {
    if (!c->Visible()) continue;
    // The furthest edge counts, not the sum: controls at 10 with width 50 and at 40 with width 75
    // give 115. Hidden controls take no room.
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  SetClientSize(right, bottom);
}

void TForm::SetAlphaBlend(bool on) {
  if (on == alphaBlend_) return;
  alphaBlend_ = on;
  ApplyAlpha();
}

void TForm::SetAlphaBlendValue(uint8_t value) {
  if (value == alphaBlendValue_) return;
  alphaBlendValue_ = value;
  // While blending is off the value is only remembered, and SetAlphaBlend applies it later.
  if (alphaBlend_) ApplyAlpha();
}

void TForm::StepAlphaBlendValue(int delta) {
  // The sum is an int and is clamped before narrowing, so 250 + 10 stops at 255 instead of
  // wrapping to 4.
  SetAlphaBlendValue(static_cast<uint8_t>(std::clamp(alphaBlendValue_ + delta, 0, 255)));
}

void TForm::ApplyAlpha() {
  // Nothing is lost without a window, as CreateHandle applies the alpha once there is one.
  if (!HandleAllocated()) return;
  HWND window = Handle();
  const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (alphaBlend_) {
    // The style has to be there first: SetLayeredWindowAttributes fails on a window that is not
    // layered.
    if (!(ex & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    (void)SetLayeredWindowAttributes(window, 0, alphaBlendValue_, LWA_ALPHA);
  } else if (ex & WS_EX_LAYERED) {
    // Once the style is gone the system no longer composes the window from its stored picture, so
    // everything is painted anew, children and frame included.
    SetWindowLongPtrW(window, GWL_EXSTYLE, ex & ~WS_EX_LAYERED);
    (void)RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TForm::SetWindowRegion(HRGN region, bool redraw) { (void)SetWindowRgn(Handle(), region, redraw); }

void TForm::SetIcon(HICON icon) {
  // The form never destroys the icon, so the caller keeps it alive while the form uses it.
  icon_ = icon;
  if (HandleAllocated()) {
    (void)SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    (void)SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  }
}

void TForm::SetVisible(bool visible) { SetShown(visible, true); }

void TForm::SetShown(bool visible, bool activate) {
  // Showing a form that is already visible does nothing here; Show and ShowWithoutActivating raise
  // it by themselves afterwards.
  if (visible == Visible()) return;
  TControl::SetVisible(visible);
  hints_.SetActive(visible);
  if (visible) {
    AddRegisteredHints();
    (void)ShowWindow(Handle(), activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (activate) (void)SetForegroundWindow(Handle());
  } else if (HandleAllocated()) {
    (void)ShowWindow(Handle(), SW_HIDE);
  }
  // Comes after the flag has changed, so that the application decides by the new visibility.
  Application->UpdateTaskbarEntry();
}

void TForm::Show() {
  SetVisible(true);
  (void)BringWindowToTop(Handle());
}

void TForm::ShowWithoutActivating() {
  SetShown(true, false);
  const HWND above = FormStyle == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_TOP;
  (void)SetWindowPos(Handle(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::Hide() { SetVisible(false); }

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (!CloseQuery()) return;
  // These are only the defaults; OnClose may replace the action, and caNone keeps the form open.
  TCloseAction action = Application->MainForm() == this ? TCloseAction::caFree : TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  // For the main form every action but caNone ends the program, caHide included.
  if (Application->MainForm() == this)
    Application->Terminate();
  else if (action == TCloseAction::caHide)
    Hide();
}

void TForm::RegisterHints() {
  // This flag is pending work, cleared when the tooltips are made; hintsUsed_ stays set so that
  // SetScale knows to make them again.
  hintsRegistered_ = true;
  hintsUsed_ = true;
  if (Visible()) AddRegisteredHints();
}

void TForm::AddRegisteredHints() {
  if (!hintsRegistered_) return;
  hintsRegistered_ = false;
  std::vector<TControl*> hinted;
  // Goes through the owned components rather than the child controls, which also finds controls
  // nested in containers.
  for (TComponent* c : Components())
    if (auto* control = dynamic_cast<TControl*>(c); control && control->ShowHint && !control->Hint.empty())
      hinted.push_back(control);
  hints_.SetTools(hinted, Handle());
}

void TForm::BindMessage(UINT msg, std::function<void(TMessage&)> handler) {
  if (!handler) {
    messageHandlers_.erase(msg);
    return;
  }
  messageHandlers_[msg] = std::move(handler);
}

bool TForm::HandleMessage(TMessage& m) {
  // Bound handlers come before the cases below and replace them: binding WM_CLOSE, for example,
  // bypasses Close and its query.
  if (auto bound = messageHandlers_.find(m.Msg); bound != messageHandlers_.end()) {
    bound->second(m);
    return true;
  }
  switch (m.Msg) {
    case WM_CLOSE:
      // Returning true keeps the default handling from destroying the window, so Close alone
      // decides what happens.
      Close();
      return true;
    case WM_ACTIVATE:
      if (LOWORD(m.WParam) == WA_INACTIVE) {
        // Focus that is not on a child of this form is not recorded, and the earlier control stays
        // remembered.
        if (DialogKeys && IsChild(Handle(), GetFocus())) lastFocus_ = GetFocus();
        return false;
      }
      if (OnActivate) OnActivate(this);
      // Returning true skips the default handling, which would put the focus on the form itself.
      if (const HWND focus = FocusOnActivation()) {
        (void)SetFocus(focus);
        return true;
      }
      return false;
    case WM_QUERYENDSESSION:
      // Only asks: the form is not closed here, and FALSE objects to the end of the session.
      m.Result = CloseQuery() ? TRUE : FALSE;
      return true;
    case WM_GETMINMAXINFO:
      if (!autoSize_) return false;
      // Equal minimum and maximum sizes pin the window at its present size.
      reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMinTrackSize = POINT{Width(), Height()};
      reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMaxTrackSize = POINT{Width(), Height()};
      return true;
    case WM_NCHITTEST: {
      if (!autoSize_) return false;
      // No sizing edges: the border only frames the window.
      m.Result = DefWindowProcW(Handle(), m.Msg, m.WParam, m.LParam);
      // The codes of the sizing edges and corners are consecutive, so one range test covers them.
      if (m.Result >= HTLEFT && m.Result <= HTBOTTOMRIGHT) m.Result = HTBORDER;
      return true;
    }
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: the window stays where Windows puts it, at the new factor.
      const auto* suggested = reinterpret_cast<const RECT*>(m.LParam);
      // Only the suggested position is used. The suggested size follows the exact DPI, whereas
      // SetScale works out the size for a whole factor.
      SetBounds(suggested->left, suggested->top, Width(), Height());
      SetScale(ScaleFactorForDpi(HIWORD(m.WParam)));
      m.Result = 0;
      return true;
    }
    case WM_WINDOWPOSCHANGED: {
      // Keep the stored bounds in step with moves made by the user or the system.
      RECT r;
      GetWindowRect(Handle(), &r);
      // The base version only stores the numbers; the window is already there and must not be
      // moved again.
      TControl::SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
      // The default handling still has to run, as it sends WM_SIZE and WM_MOVE.
      return false;
    }
    default:
      return TWinControl::HandleMessage(m);
  }
}

bool TForm::DialogKey(const MSG& msg) {
  // Combinations with Alt arrive as WM_SYSKEYDOWN and so pass through untouched.
  if (!DialogKeys || msg.message != WM_KEYDOWN) return false;
  switch (msg.wParam) {
    case VK_TAB:
      FocusNext(FocusedControl(), GetKeyState(VK_SHIFT) < 0);
      // From now on the controls show where the focus is.
      (void)SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      return MoveFocusBeside(msg.wParam == VK_LEFT || msg.wParam == VK_UP);
    case VK_RETURN:
      // With no button to press the key is not consumed and reaches the focused control.
      return !FocusedControlWants(msg) && PressButton();
    case VK_ESCAPE:
      if (FocusedControlWants(msg)) return false;
      Close();
      return true;
    default:
      return false;
  }
}

HWND TForm::FocusOnActivation() {
  if (!DialogKeys) return nullptr;
  HWND focus = lastFocus_;
  // ActiveControl steps in only when no earlier focus is remembered.
  if (!focus && ActiveControl && ActiveControl->HandleAllocated()) focus = ActiveControl->Handle();
  // Checked again because the control may have been hidden, disabled or destroyed since the window
  // was left.
  if (!focus || !IsChild(Handle(), focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
    return nullptr;
  return focus;
}

bool TForm::PressButton() {
  auto* button = dynamic_cast<TButton*>(FocusedControl());
  // A focused button wins over the default one, which is looked for only when something else has
  // the focus.
  if (!button) {
    std::vector<TWinControl*> controls;
    CollectWindowed(*this, controls);
    const auto isDefault = [](TWinControl* c) {
      const auto* candidate = dynamic_cast<TButton*>(c);
      return candidate && candidate->Default;
    };
    if (const auto found = std::find_if(controls.begin(), controls.end(), isDefault); found != controls.end())
      button = static_cast<TButton*>(*found);
  }
  // If the first default button is hidden or disabled, no other one is tried.
  if (!button || !Focusable(button)) return false;
  button->Click();
  return true;
}

void TForm::FocusNext(TWinControl* control, bool backwards) {
  std::vector<TWinControl*> controls;
  CollectWindowed(*this, controls);
  if (controls.empty()) return;
  const auto found = std::find(controls.begin(), controls.end(), control);
  // A control not in the list starts just outside it: among 4, forwards from -1 tries 0 first, and
  // backwards from 4 tries 3.
  const std::ptrdiff_t index = found != controls.end() ? found - controls.begin()
                               : backwards             ? static_cast<std::ptrdiff_t>(controls.size())
                                                       : -1;
  if (TWinControl* next = NextAround(controls, index, backwards, TabStop)) FocusByTab(next);
}

// The control with the focus, when it is one of the window's.
TWinControl* TForm::FocusedControl() {
  const HWND focus = GetFocus();
  std::vector<TWinControl*> controls;
  CollectWindowed(*this, controls);
  for (TWinControl* c : controls)
    if (c->HandleAllocated() && c->Handle() == focus) return c;
  return nullptr;
}

// As the system's dialogs ask: a dropped list wants Enter, which picks its row, and Escape, which folds it.
bool TForm::FocusedControlWants(const MSG& msg) {
  TWinControl* focused = FocusedControl();
  return focused &&
         (SendMessageW(focused->Handle(), WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) &
          DLGC_WANTMESSAGE);
}

bool TForm::MoveFocusBeside(bool backwards) {
  TWinControl* focused = FocusedControl();
  // A control that uses the arrows itself, such as a text field moving its caret, keeps them.
  if (!focused || (SendMessageW(focused->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS)) return false;
  std::vector<TWinControl*> beside;
  // Only siblings are collected, without going into containers, unlike the list Tab uses.
  for (TControl* c : focused->Parent()->Controls())
    if (c->IsWindowed()) beside.push_back(static_cast<TWinControl*>(c));
  const auto at = std::find(beside.begin(), beside.end(), focused) - beside.begin();
  if (dynamic_cast<TRadioButton*>(focused)) {
    // The cast holds because FocusableRadioButton accepts nothing but radio buttons; siblings of
    // other kinds are passed over.
    if (auto* next = static_cast<TRadioButton*>(NextAround(beside, at, backwards, FocusableRadioButton))) {
      (void)SetFocus(next->Handle());
      next->SetChecked(true);
    }
    // The arrow counts as handled even when there is no other radio button to go to.
    return true;
  }
  if (TWinControl* next = NextAround(beside, at, backwards, TabStop)) (void)SetFocus(next->Handle());
  return true;
}
