// Windowed controls: window creation, message dispatch, double-buffered painting of the
// windowless children in child order, mouse routing with capture and leave notices, and the
// accessible object that shows the children to screen readers.
#include "WinControl.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>

#include "AccessibilityLibrary.h"
#include "AccessibleObject.h"
#include "AnsiText.h"
#include "DisplayScale.h"

namespace {

const TWindowClass kControlClass{.Name = kControlClassName, .Cursor = LoadCursorW(nullptr, IDC_ARROW)};

// Carries a screen reader's default action (wParam: the child id) from its call to the message loop.
UINT AccessibleActionMessage() {
  // The system assigns the number at run time, the same one for this string in every process of
  // the session. HandleMessage therefore tests it with an if: it cannot be a case label.
  static const UINT message = RegisterWindowMessageW(L"TimerLumevaAccessibleAction");
  return message;
}

void MoveWindowTo(HWND window, const RECT& bounds) {
  (void)MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                   TRUE);
}

}  // namespace

TShiftState ShiftFrom(WPARAM keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  return s;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
  DestroyHandle();
}

HWND TWinControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TWinControl::FillCreateParams(TCreateParams& params) {
  // WS_CLIPCHILDREN keeps the copy in OnPaint off the windowed children, which paint themselves.
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (Visible() ? WS_VISIBLE : 0);
  params.Parent = Parent() ? Parent()->Handle() : nullptr;
  const RECT bounds = WindowBoundsRect();
  params.X = bounds.left, params.Y = bounds.top;
  params.Width = bounds.right - bounds.left, params.Height = bounds.bottom - bounds.top;
}

void TWinControl::CreateHandle() {
  TCreateParams params;
  FillCreateParams(params);
  const std::wstring caption = Utf8ToWide(Caption());
  if (params.ClassName.empty()) {
    // The window is known as handle_ from its first message on.
    const TWindowClass windowClass{.Name = params.OwnClassName, .Cursor = kControlClass.Cursor};
    (void)CreateTargetWindow(*this, windowClass, caption, params);
  } else {
    // The system's window procedure runs it; the object is found again from its parent's notifications.
    handle_ = CreateWindowExW(params.ExStyle, params.ClassName.c_str(), caption.c_str(), params.Style,
                              params.X, params.Y, params.Width, params.Height, params.Parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    systemDrawn_ = true;
    SendFont();
  }
  // Later children lie above earlier ones, windowed or not.
  if (params.Parent && (params.Style & WS_CHILD))
    (void)SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (TControl* child : controls_)
    if (child->IsWindowed()) static_cast<TWinControl*>(child)->Handle();
}

// WM_SETFONT leaves the font with its sender, so the handle must outlive its use by the control.
// FALSE asks for no redraw: ScaleChanged and FontChanged invalidate the window afterwards.
void TWinControl::SendFont() {
  (void)SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle(Scale())), FALSE);
}

void TWinControl::ScaleChanged() {
  if (handle_ && Parent()) MoveWindowTo(handle_, WindowBoundsRect());
  if (handle_ && systemDrawn_) SendFont();
  Invalidate();
  for (TControl* child : controls_) child->ScaleChanged();
}

void TWinControl::FontChanged() {
  if (handle_ && systemDrawn_) SendFont();
  Invalidate();
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  accessible_.reset();
  HWND window = std::exchange(handle_, nullptr);
  // With the object's pointer gone, the messages DestroyWindow sends go to the default procedure,
  // not to an object that may be in its destructor. WM_DESTROY then does not reach WindowMessage,
  // so accessible_ is dropped above.
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  (void)DestroyWindow(window);
}

LRESULT TWinControl::WindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) handle_ = window;
  if (msg == WM_DESTROY) accessible_.reset();
  TMessage message{msg, wParam, lParam, 0};
  if (HandleMessage(message)) return message.Result;
  return DefWindowProcW(window, msg, wParam, lParam);
}

bool TWinControl::HandleMessage(TMessage& m) {
  if (m.Msg == AccessibleActionMessage()) {
    // The list is taken anew, as the children may have changed since the action was queued. Ids
    // count from 1: with three children, 3 runs children[2] and 4 does nothing.
    const std::vector<TControl*> children = AccessibleChildren();
    const auto id = static_cast<size_t>(m.WParam);
    if (id == CHILDID_SELF) AccessibleAction();
    if (id >= 1 && id <= children.size()) children[id - 1]->AccessibleAction();
    return true;
  }
  switch (m.Msg) {
    case WM_GETOBJECT:
      return OnGetObject(m);
    case WM_ERASEBKGND:
      m.Result = 1;  // everything is painted through the off-screen buffer
      return true;
    case WM_PAINT:
      OnPaint();
      return true;
    case WM_COMMAND:
      for (TControl* child : controls_)
        if (child->IsWindowed() &&
            static_cast<TWinControl*>(child)->handle_ == reinterpret_cast<HWND>(m.LParam)) {
          static_cast<TWinControl*>(child)->CommandNotified(HIWORD(m.WParam));
          // Leaving at once also keeps the loop off controls_ after a handler that changed it.
          return true;
        }
      return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return OnChildColors(m);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSELEAVE:
    case WM_CAPTURECHANGED:
      return OnMouse(m.Msg, m.WParam, m.LParam);
    default:
      return false;
  }
}

bool TWinControl::OnChildColors(TMessage& m) {
  for (TControl* c : controls_) {
    if (!c->IsWindowed()) continue;
    auto* child = static_cast<TWinControl*>(c);
    if (child->handle_ != reinterpret_cast<HWND>(m.LParam)) continue;
    const COLORREF background = ColorToColorRef(child->BackgroundColor());
    // The system paints with the brush but does not take it over, so the child keeps it for the
    // next question. The null test matters for black: its colour 0 equals the initial
    // backgroundBrushColor_ while no brush exists yet.
    if (!child->backgroundBrush_ || child->backgroundBrushColor_ != background) {
      child->backgroundBrush_.reset(CreateSolidBrush(background));
      child->backgroundBrushColor_ = background;
    }
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    (void)SetBkColor(dc, background);
    (void)SetTextColor(dc, ColorToColorRef(child->Font().Color()));
    m.Result = reinterpret_cast<LRESULT>(child->backgroundBrush_.get());
    return true;
  }
  return false;
}

bool TWinControl::OnGetObject(TMessage& m) {
  // OBJID_CLIENT is negative; the cast compares the low 32 bits, whether or not the sender
  // extended the sign.
  if (static_cast<LONG>(m.LParam) != OBJID_CLIENT) return false;
  const TAccessibilityLibrary* library = AccessibilityLibrary();
  if (!library) return false;  // the system's own object then stands for the window
  if (!accessible_) accessible_.reset(new TAccessibleObject(*this, *library));
  m.Result = accessible_->Lresult(m.WParam);
  return true;
}

// The id is the place in AccessibleChildren plus one, so the third child is 3, the number by which
// HandleMessage finds it again for an action.
void TWinControl::NotifyAccessibleEvent(DWORD event, const TControl* child) {
  if (!handle_) return;
  LONG id = CHILDID_SELF;
  if (child && child != this) {
    const std::vector<TControl*> children = AccessibleChildren();
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end()) return;
    id = static_cast<LONG>(found - children.begin()) + 1;
  }
  NotifyWinEvent(event, handle_, OBJID_CLIENT, id);
}

void TWinControl::QueueAccessibleAction(long childId) {
  if (handle_) (void)PostMessageW(handle_, AccessibleActionMessage(), static_cast<WPARAM>(childId), 0);
}

void TWinControl::DescribeAccessibly(TAccessibleDescription& d) {
  TControl::DescribeAccessibly(d);
  d.Role = ROLE_SYSTEM_CLIENT;
  // Whether a window is shown is the system's word (a window may be shown around the framework); the
  // accessible object adds it.
  if (handle_) d.State &= ~STATE_SYSTEM_INVISIBLE;
}

void TWinControl::PaintWindow(TCanvas& canvas) { canvas.FillRect(ClientRect(), Color); }

void TWinControl::OnPaint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(handle_, &ps);
  const RECT area = ps.rcPaint;
  // With an empty area nothing is drawn, but BeginPaint has still cleared the update region;
  // otherwise WM_PAINT would keep coming.
  if (area.right > area.left && area.bottom > area.top) {
    PaintArea(paintBuffer_, area);
    (void)BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 paintBuffer_.Dc(), 0, 0, SRCCOPY);
  }
  EndPaint(handle_, &ps);
}

// Positions are shifted so that the area's corner falls on the dib's (0,0). For the area
// (100,50)-(300,150) the dib is 200 by 100. A child at (80,60)-(180,90) meets it in
// (100,60)-(180,90), so its clip becomes (0,10)-(80,40) and its origin (-20,10): its left 20
// pixels are cut off.
void TWinControl::PaintArea(TDib& dib, const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  const int scale = Scale();
  dib.Resize(width, height);
  {
    TCanvas canvas(dib, POINT{-area.left, -area.top}, RECT{0, 0, width, height}, scale);
    PaintWindow(canvas);
  }
  for (TControl* child : controls_) {
    if (child->IsWindowed() || !child->Visible()) continue;
    RECT bounds = child->WindowBoundsRect(), clip;
    if (!IntersectRect(&clip, &bounds, &area)) continue;
    OffsetRect(&clip, -area.left, -area.top);
    TCanvas canvas(dib, POINT{bounds.left - area.left, bounds.top - area.top}, clip, scale);
    child->Paint(canvas);
  }
  // GDI may hold drawing back in a batch; this completes it before the pixels are used.
  GdiFlush();
}

// Searched from the last child back, as later ones lie on top. A disabled or hidden child lets the
// point through to the one below; windowed children get their mouse messages from the system.
// Right and bottom edges are outside: a child at Left 10, 20 wide, takes x from 10 to 29.
TControl* TWinControl::ControlAtPos(POINT p) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->Visible() || !c->Enabled()) continue;
    const RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

bool TWinControl::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The window's pixel under the pointer, and the control's pixel whose block holds it.
  const POINT device{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const POINT p{ToLogical(device.x, Scale()), ToLogical(device.y, Scale())};
  const TShiftState shift = ShiftFrom(wParam);
  // Positions are relative to the receiver: the point (50,30) reaches a child at (40,20) as
  // (10,10). Without a child this control receives it unchanged.
  auto deliverTo = [&](TControl* target, auto&& action) {
    if (target)
      action(target, p.x - target->Left(), p.y - target->Top());
    else
      action(static_cast<TControl*>(this), p.x, p.y);
  };
  // capturing_ is kept apart from captureControl_ because a press on the control itself captures
  // too, with no child. The system capture brings the moves and the release here even from outside
  // the window.
  auto press = [&](TMouseButton button) {
    TControl* target = ControlAtPos(p);
    captureControl_ = target;
    capturing_ = true;
    SetCapture(handle_);
    deliverTo(target, [&](TControl* c, int x, int y) { c->MouseDown(button, shift, x, y); });
  };
  auto release = [&](TMouseButton button) {
    // Read first, since the clearing below and the WM_CAPTURECHANGED that ReleaseCapture sends
    // both forget the child.
    TControl* target = capturing_ ? captureControl_ : ControlAtPos(p);
    // The flags name the buttons still down, so the press ends with the last one: releasing left
    // while right is held keeps the capture.
    if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
      capturing_ = false;
      captureControl_ = nullptr;
      if (GetCapture() == handle_) ReleaseCapture();
    }
    deliverTo(target, [&](TControl* c, int x, int y) { c->MouseUp(button, shift, x, y); });
  };
  switch (msg) {
    case WM_MOUSEMOVE: {
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, handle_, 0};
        // The system answers one request with one WM_MOUSELEAVE, which clears the flag so that the
        // next move asks again; a failed request is repeated on the next move too.
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      RECT client;
      GetClientRect(handle_, &client);
      // Captured moves come from outside the client area as well; no child counts as under the
      // pointer then, even one reaching past the edge.
      TControl* under = PtInRect(&client, device) ? ControlAtPos(p) : nullptr;
      if (under != mouseControl_) {
        TControl* left = std::exchange(mouseControl_, under);
        if (left) left->MouseLeave();
      }
      // During a press the moves stay with the child that got it, while mouseControl_ goes on
      // following the pointer.
      deliverTo(capturing_ ? captureControl_ : under,
                [&](TControl* c, int x, int y) { c->MouseMove(shift, x, y); });
      return true;
    }
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (TControl* left = std::exchange(mouseControl_, nullptr)) left->MouseLeave();
      return true;
    case WM_CAPTURECHANGED:
      // A notice that names this window as the new owner leaves the press in place; otherwise the
      // capture is lost and the press is forgotten without a MouseUp.
      if (reinterpret_cast<HWND>(lParam) != handle_) {
        capturing_ = false;
        captureControl_ = nullptr;
      }
      return true;
    case WM_LBUTTONDOWN:
      press(TMouseButton::mbLeft);
      return true;
    case WM_RBUTTONDOWN:
      press(TMouseButton::mbRight);
      return true;
    case WM_MBUTTONDOWN:
      press(TMouseButton::mbMiddle);
      return true;
    case WM_LBUTTONUP:
      release(TMouseButton::mbLeft);
      return true;
    case WM_RBUTTONUP:
      release(TMouseButton::mbRight);
      return true;
    case WM_MBUTTONUP:
      release(TMouseButton::mbMiddle);
      return true;
  }
  return false;
}

void TWinControl::InsertChild(TControl* control) {
  controls_.push_back(control);
  if (control->IsWindowed()) {
    if (handle_) static_cast<TWinControl*>(control)->Handle();
  } else {
    control->Invalidate();
  }
}

void TWinControl::RemoveChild(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // No pointer may stay to a child that may be deleted next. capturing_ is left alone: the rest of
  // the press then goes to this control itself.
  if (mouseControl_ == control) mouseControl_ = nullptr;
  if (captureControl_ == control) captureControl_ = nullptr;
  if (!control->IsWindowed()) InvalidateArea(control->BoundsRect());
}

void TWinControl::InvalidateArea(const RECT& area) {
  if (!handle_) return;
  const RECT device = ScaleRect(area, Scale());
  (void)InvalidateRect(handle_, &device, FALSE);
}

void TWinControl::Invalidate() {
  if (handle_) (void)InvalidateRect(handle_, nullptr, FALSE);
}

void TWinControl::UpdateNow() {
  if (handle_) (void)UpdateWindow(handle_);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  if (handle_) MoveWindowTo(handle_, WindowBoundsRect());
}

// Without a window nothing is lost: FillCreateParams reads Visible when it is made, and
// CreateHandle the caption.
void TWinControl::VisibleChanged() {
  if (handle_) (void)ShowWindow(handle_, Visible() ? SW_SHOW : SW_HIDE);
}

void TWinControl::TextChanged() {
  if (handle_) (void)SetWindowTextW(handle_, Utf8ToWide(Caption()).c_str());
}
