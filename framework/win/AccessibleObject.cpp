// The hand-written IAccessible of a windowed control and its windowless children.
#include "AccessibleObject.h"

#include "AccessibilityLibrary.h"
#include "WinControl.h"

namespace {

// Answers a client's IAccessible calls for one windowed control and its children. Most calls check
// their out pointers, turn the client's VARIANT into a child id through Resolve, and then read the
// control through ControlOf, DescriptionOf or ScreenRect. The child list is asked for anew at each
// step, so an id is a position in the present list and no lasting identity. The methods share
// control_, which Disconnect clears: Resolve, or a check in the method itself, must come before
// the pointer is used.
void SetChildId(VARIANT& out, long id) {
  out.vt = VT_I4;
  out.lVal = id;
}

}  // namespace

TAccessibleObject::TAccessibleObject(TWinControl& control, const TAccessibilityLibrary& library)
    : control_(&control), library_(library) {}

LRESULT TAccessibleObject::Lresult(WPARAM flags) {
  return library_.LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(this));
}

void TAccessibleObject::Disconnect() { control_ = nullptr; }

HRESULT TAccessibleObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // One pointer serves all three interfaces, since IAccessible derives from IDispatch and that
  // from IUnknown.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG TAccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG TAccessibleObject::Release() {
  // The new count is kept in a local because references_ is gone once the object has deleted
  // itself.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT TAccessibleObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

// Turns a client's VARIANT into an id the other methods may use. The connection is checked first,
// so a disconnected object answers RPC_E_DISCONNECTED whatever was passed. With three children the
// ids 0 to 3 pass, while -1 and 4 give E_INVALIDARG. The id is written before the range check, so
// callers must go by the result.
HRESULT TAccessibleObject::Resolve(const VARIANT& child, long& id) const {
  if (!control_) return RPC_E_DISCONNECTED;
  if (child.vt != VT_I4) return E_INVALIDARG;
  id = child.lVal;
  const long count = static_cast<long>(control_->AccessibleChildren().size());
  return id >= CHILDID_SELF && id <= count ? S_OK : E_INVALIDARG;
}

// Needs a connected object and an id that is in range; it checks neither. Ids start at 1 and the
// list at 0, so id 1 is element 0.
TControl* TAccessibleObject::ControlOf(long id) const {
  if (id == CHILDID_SELF) return control_;
  return control_->AccessibleChildren()[static_cast<size_t>(id - 1)];
}

TAccessibleDescription TAccessibleObject::DescriptionOf(long id) const {
  TControl* control = ControlOf(id);
  TAccessibleDescription d = control->Describe();
  // A windowless control is hidden with its parent's window. The flag is only ever added here, so
  // a control that describes itself as invisible stays so in a visible window.
  TWinControl* window = control->IsWindowed() ? static_cast<TWinControl*>(control) : control->Parent();
  if (!window || !window->HandleAllocated() || !IsWindowVisible(window->Handle()))
    d.State |= STATE_SYSTEM_INVISIBLE;
  // FocusedChild names a single id, so at most one id of this object carries the focused flag; the
  // control itself gets it only when no child claims it. A claim made while the keyboard focus is
  // elsewhere is taken away again.
  const bool focused = id == FocusedChild() && GetFocus() == control_->Handle();
  d.State = focused ? d.State | STATE_SYSTEM_FOCUSED : d.State & ~STATE_SYSTEM_FOCUSED;
  return d;
}

// Three cases: the control itself gives its client area, a windowed child its whole window with
// the frame, and a windowless child its bounds mapped from the parent's window. Without a window
// to ask, the rectangle stays all zero.
RECT TAccessibleObject::ScreenRect(long id) const {
  TControl* control = ControlOf(id);
  RECT r{};
  if (control == control_) {
    (void)GetClientRect(control_->Handle(), &r);
    (void)MapWindowPoints(control_->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
  } else if (control->IsWindowed()) {
    if (static_cast<TWinControl*>(control)->HandleAllocated())
      (void)GetWindowRect(static_cast<TWinControl*>(control)->Handle(), &r);
  } else if (control->Parent() && control->Parent()->HandleAllocated()) {
    r = control->WindowBoundsRect();
    (void)MapWindowPoints(control->Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

void TAccessibleObject::ChildVariant(long id, VARIANT& out) const {
  TControl* control = ControlOf(id);
  IDispatch* object = nullptr;
  // CHILDID_SELF is kept out because the control is windowed too, and would otherwise be handed
  // out as a new object instead of as an id. When the system gives no object for a child's window,
  // the child's id is the fallback.
  if (id != CHILDID_SELF && control->IsWindowed() &&
      SUCCEEDED(library_.AccessibleObjectFromWindow(static_cast<TWinControl*>(control)->Handle(),
                                                    OBJID_WINDOW, __uuidof(IDispatch),
                                                    reinterpret_cast<void**>(&object)))) {
    out.vt = VT_DISPATCH;
    // The reference obtained from the system passes to the client with the VARIANT, so it is not
    // released here.
    out.pdispVal = object;
    return;
  }
  SetChildId(out, id);
}

long TAccessibleObject::FocusedChild() const {
  const std::vector<TControl*> children = control_->AccessibleChildren();
  // Asks Describe directly: DescriptionOf calls this method, so using it here would recurse
  // without end. The first child in the list that claims the focus wins.
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i]->Describe().State & STATE_SYSTEM_FOCUSED) return static_cast<long>(i + 1);
  return CHILDID_SELF;
}

HRESULT TAccessibleObject::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!control_) return RPC_E_DISCONNECTED;
  // The parent of the client area's object is the system's object for the same window, hence the
  // control's own handle with OBJID_WINDOW.
  return library_.AccessibleObjectFromWindow(control_->Handle(), OBJID_WINDOW, __uuidof(IDispatch),
                                             reinterpret_cast<void**>(parent));
}

HRESULT TAccessibleObject::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  if (!control_) return RPC_E_DISCONNECTED;
  *count = static_cast<long>(control_->AccessibleChildren().size());
  return S_OK;
}

HRESULT TAccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  if (id == CHILDID_SELF) {
    // The client receives a reference of its own and releases it when done.
    AddRef();
    *object = this;
    return S_OK;
  }
  VARIANT found;
  ChildVariant(id, found);
  if (found.vt != VT_DISPATCH) return S_FALSE;  // a windowless child is reached through this object
  *object = found.pdispVal;
  return S_OK;
}

// The member pointer picks which text of the description is returned. An empty text comes back
// from the allocation as null and is answered with S_FALSE. The child is resolved even for a null
// field, so a bad id or a lost connection is still reported.
HRESULT TAccessibleObject::Text(VARIANT child, std::string TAccessibleDescription::*field, BSTR* text) const {
  if (!text) return E_POINTER;
  *text = nullptr;
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  if (field) *text = AllocAccessibleString(library_, DescriptionOf(id).*field);
  return *text ? S_OK : S_FALSE;
}

HRESULT TAccessibleObject::get_accName(VARIANT child, BSTR* name) {
  return Text(child, &TAccessibleDescription::Name, name);
}

HRESULT TAccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  return Text(child, &TAccessibleDescription::Value, value);
}

HRESULT TAccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  return Text(child, &TAccessibleDescription::Description, description);
}

HRESULT TAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return Text(child, &TAccessibleDescription::DefaultAction, action);
}

HRESULT TAccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  role->vt = VT_EMPTY;
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  // SetChildId fills in any long as VT_I4, which is the form a role takes as well; the state below
  // uses it in the same way.
  SetChildId(*role, DescriptionOf(id).Role);
  return S_OK;
}

HRESULT TAccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  state->vt = VT_EMPTY;
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  SetChildId(*state, DescriptionOf(id).State);
  return S_OK;
}

// The controls offer no help texts and no shortcuts of their own.
HRESULT TAccessibleObject::get_accHelp(VARIANT child, BSTR* help) { return Text(child, nullptr, help); }

HRESULT TAccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  if (!file || !topic) return E_POINTER;
  *file = nullptr;
  *topic = -1;
  long id;
  const HRESULT hr = Resolve(child, id);
  return FAILED(hr) ? hr : S_FALSE;
}

HRESULT TAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return Text(child, nullptr, shortcut);
}

HRESULT TAccessibleObject::get_accFocus(VARIANT* focus) {
  if (!focus) return E_POINTER;
  focus->vt = VT_EMPTY;
  if (!control_) return RPC_E_DISCONNECTED;
  const HWND window = control_->Handle(), focused = GetFocus();
  // With the focus on this window, the answer is the child that claims it or the control itself.
  // Otherwise a child window may hold it, which the loop below looks for.
  if (focused == window) {
    ChildVariant(FocusedChild(), *focus);
    return S_OK;
  }
  const std::vector<TControl*> children = control_->AccessibleChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->IsWindowed() || !static_cast<TWinControl*>(children[i])->HandleAllocated()) continue;
    const HWND child = static_cast<TWinControl*>(children[i])->Handle();
    // IsChild also finds a focus that lies deeper, in a window inside the child's window; the
    // child listed here is still the one reported.
    if (focused == child || IsChild(child, focused)) {
      ChildVariant(static_cast<long>(i + 1), *focus);
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accSelection(VARIANT* selection) {
  if (!selection) return E_POINTER;
  selection->vt = VT_EMPTY;
  return control_ ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT TAccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  *left = *top = *width = *height = 0;
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  const RECT r = ScreenRect(id);
  *left = r.left, *top = r.top, *width = r.right - r.left, *height = r.bottom - r.top;
  return S_OK;
}

HRESULT TAccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  end->vt = VT_EMPTY;
  long id;
  if (const HRESULT hr = Resolve(start, id); FAILED(hr)) return hr;
  const long count = static_cast<long>(control_->AccessibleChildren().size());
  long to;
  switch (direction) {
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
      if (id != CHILDID_SELF) return E_INVALIDARG;
      // Without children the targets are 1 and 0, both outside 1 to count, so the range check
      // below answers S_FALSE for either direction.
      to = direction == NAVDIR_FIRSTCHILD ? 1 : count;
      break;
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS:
      // Between the window's own siblings the system's window object navigates.
      if (id == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
      to = direction == NAVDIR_NEXT ? id + 1 : id - 1;
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
  // Stepping past either end is no error: with three children, next from 3 gives 4 and previous
  // from 1 gives 0, and both return S_FALSE with an empty VARIANT.
  if (to < 1 || to > count) return S_FALSE;
  ChildVariant(to, *end);
  return S_OK;
}

HRESULT TAccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  if (!child) return E_POINTER;
  child->vt = VT_EMPTY;
  if (!control_) return RPC_E_DISCONNECTED;
  const POINT point{x, y};
  const RECT self = ScreenRect(CHILDID_SELF);
  // The control's rectangle is its client area, so a point on the window's frame is not a hit, and
  // children count only where they lie within that area.
  if (!PtInRect(&self, point)) return S_FALSE;
  // Later children are searched first: where controls overlap, the later one lies on top.
  for (long id = static_cast<long>(control_->AccessibleChildren().size()); id >= 1; --id) {
    const RECT r = ScreenRect(id);
    // The cheaper rectangle test comes first, so only children under the point are described. An
    // invisible child is passed over and the search goes on to what lies below it.
    if (PtInRect(&r, point) && !(DescriptionOf(id).State & STATE_SYSTEM_INVISIBLE)) {
      ChildVariant(id, *child);
      return S_OK;
    }
  }
  SetChildId(*child, CHILDID_SELF);
  return S_OK;
}

HRESULT TAccessibleObject::accDoDefaultAction(VARIANT child) {
  long id;
  if (const HRESULT hr = Resolve(child, id); FAILED(hr)) return hr;
  const TAccessibleDescription d = DescriptionOf(id);
  // This check precedes the one for the unavailable state, so a disabled control without an action
  // answers DISP_E_MEMBERNOTFOUND and not E_FAIL.
  if (d.DefaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
  if (d.State & STATE_SYSTEM_UNAVAILABLE) return E_FAIL;
  // S_OK tells the client only that the action was passed on to the control, not how it ended.
  control_->QueueAccessibleAction(id);
  return S_OK;
}

void TAccessibleObjectRelease::operator()(TAccessibleObject* object) const {
  // Disconnect has to come first, as Release may delete the object. If clients still hold
  // references, the object lives on without its control.
  object->Disconnect();
  object->Release();
}
