// The accessible object of a window as a screen reader in the same process gets it: the children in
// the window's order with what they say, their places on the screen, the default action run from the
// message loop, events, and a client that keeps the object after the window is gone.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "framework/win/AccessibleClient.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Label.h"
#include "framework/win/Panel.h"
#include "framework/win/RxSlider.h"

namespace {

// A form whose screen-reader order is not its child order, as a painted window's often is not.
class ReorderedForm : public TForm {
 public:
  using TForm::TForm;
  // Child ids follow this list, not the order of creation: the control at index 0 has id 1, the
  // next id 2. The pointers are borrowed; the form, given as owner, is the only thing the fixture
  // deletes.
  std::vector<TControl*> Order;
  std::vector<TControl*> AccessibleChildren() const override { return Order; }
};

// EXPECT_ is used in these helpers because they return a value, while gtest's ASSERT_ macros
// compile only in functions returning void. A failed call therefore marks the test as failed but
// does not stop it.
long Role(IAccessible* object, long id) {
  VARIANT v;
  EXPECT_EQ(object->get_accRole(ChildId(id), &v), S_OK);
  return v.lVal;
}

long State(IAccessible* object, long id) {
  VARIANT v;
  EXPECT_EQ(object->get_accState(ChildId(id), &v), S_OK);
  return v.lVal;
}

// accLocation reports a corner and a size, which are turned into edges here: 50, 40, 60, 16
// becomes {50, 40, 110, 56}, so right minus left is the width again.
RECT Location(IAccessible* object, long id) {
  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, ChildId(id)), S_OK);
  return {left, top, left + width, top + height};
}

// Each test gets a new form and asks for its accessible object itself, usually after installing
// the handlers it needs. The reference kept in `object` is released in TearDown.
class AccessibleObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new ReorderedForm(nullptr);
    // With no border the client area starts at the window's corner, so a control at (10, 10) in a
    // form at (40, 30) is expected at (50, 40) on the screen.
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(40, 30, 300, 120);
    // Created before `hours` although Order puts it second. An object that numbered the children
    // by creation would give id 1 to this label and fail the tests.
    minutes = AddLabel("Минуты", 150, 10);
    hours = AddLabel("Часы", 10, 10);
    hidden = AddLabel("Скрытая", 10, 60);
    hidden->SetVisible(false);
    disabled = AddLabel("Недоступная", 150, 60);
    disabled->SetEnabled(false);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(200, 80, 90, 30);
    panel->SetCaption("Панель");
    // The hidden and the disabled label are listed too, so they take ids 3 and 4 and the panel
    // gets 5.
    form->Order = {hours, minutes, hidden, disabled, panel};
    form->Show();
  }
  // Works for a test that ended early or deleted the form itself: a null `object` is skipped, and
  // deleting a null form does nothing.
  void TearDown() override {
    if (object) object->Release();
    delete form;
  }

  TLabel* AddLabel(const std::string& caption, int left, int top) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(left, top, 60, 16);
    label->SetCaption(caption);
    return label;
  }

  // What a client gets for the window's client area.
  IAccessible* Object(HWND window) {
    // Stays null when the call fails, which is why the tests assert on the result before using it.
    IAccessible* found = nullptr;
    // The pointer comes with a reference that the caller has to release. Objects stored in
    // `object` are released by TearDown; any other one is the test's own to release.
    EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&found)),
              S_OK);
    return found;
  }

  // Being a member, the application exists before SetUp creates the form and is destroyed after
  // TearDown has deleted it.
  TApplication app;
  ReorderedForm* form = nullptr;
  TLabel *hours = nullptr, *minutes = nullptr, *hidden = nullptr, *disabled = nullptr;
  TPanel* panel = nullptr;
  IAccessible* object = nullptr;
};

TEST_F(AccessibleObjectTest, ChildrenInTheWindowsOrderWithWhatTheySay) {
  // The handler edits a description that is already filled in: role and value are replaced, the
  // state bit is added, and the name is left alone, so row 1 still expects the caption.
  hours->OnDescribe = [](TControl*, TAccessibleDescription& d) {
    d.Role = ROLE_SYSTEM_SPINBUTTON;
    d.Value = "07";
    d.State |= STATE_SYSTEM_SELECTED;
  };
  hours->Hint = "Выбрать часы";
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  long count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 5);

  // One row per child id, with CHILDID_SELF for the form. The form was given no caption, so its
  // expected name is empty.
  struct Row {
    long id;
    const char* name;
    long role;
    long state;
    const char* value;
    const char* description;
  } rows[] = {
      {1, "Часы", ROLE_SYSTEM_SPINBUTTON, STATE_SYSTEM_SELECTED, "07", "Выбрать часы"},
      {2, "Минуты", ROLE_SYSTEM_STATICTEXT, 0, "", ""},
      {3, "Скрытая", ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_INVISIBLE, "", ""},
      {4, "Недоступная", ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_UNAVAILABLE, "", ""},
      {5, "Панель", ROLE_SYSTEM_PANE, 0, "", ""},
      {CHILDID_SELF, "", ROLE_SYSTEM_CLIENT, 0, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accName, object, r.id), r.name);
    EXPECT_EQ(Role(object, r.id), r.role);
    // The focus bit is masked out because it depends on whether the form got the keyboard when it
    // was shown, which this test does not control.
    EXPECT_EQ(State(object, r.id) & ~STATE_SYSTEM_FOCUSED, r.state);
    EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accValue, object, r.id), r.value);
    EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accDescription, object, r.id), r.description);
  }

  // A windowless child is reached through its window's object; a windowed one is an object itself.
  IDispatch* child = reinterpret_cast<IDispatch*>(1);
  // The pointer starts as a non-null dummy, so finding null afterwards proves that the call itself
  // cleared it.
  EXPECT_EQ(object->get_accChild(ChildId(1), &child), S_FALSE);
  EXPECT_EQ(child, nullptr);
  // The panel has a window, so the call hands out an object with a reference of its own, released
  // below.
  ASSERT_EQ(object->get_accChild(ChildId(5), &child), S_OK);
  ASSERT_NE(child, nullptr);
  child->Release();

  BSTR name = nullptr;
  // Valid ids run from 0 (CHILDID_SELF) to 5 here, so 6 is the first one past the end and -1 lies
  // before the start.
  EXPECT_EQ(object->get_accName(ChildId(6), &name), E_INVALIDARG);
  EXPECT_EQ(object->get_accName(ChildId(-1), &name), E_INVALIDARG);
}

TEST_F(AccessibleObjectTest, LocationsAreScreenRectanglesThatFollowTheWindow) {
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  RECT r = Location(object, 1);
  EXPECT_EQ(r.left, 40 + 10);
  EXPECT_EQ(r.top, 30 + 10);
  EXPECT_EQ(r.right - r.left, 60);
  EXPECT_EQ(r.bottom - r.top, 16);
  r = Location(object, 5);
  EXPECT_EQ(r.left, 40 + 200);
  EXPECT_EQ(r.top, 30 + 80);

  // The form and a label move while the client keeps the object it already has. The next answer
  // must come from the current bounds: 100 + 20 and 90 + 40, not the earlier 50 and 40.
  form->SetBounds(100, 90, 300, 120);
  hours->SetBounds(20, 40, 60, 16);
  r = Location(object, 1);
  EXPECT_EQ(r.left, 100 + 20);
  EXPECT_EQ(r.top, 90 + 40);

  VARIANT hit;
  // The label now covers 120 to 180 across and 130 to 146 down on the screen, so the point (125,
  // 135) is inside it.
  ASSERT_EQ(object->accHitTest(100 + 25, 90 + 45, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 1);
  ASSERT_EQ(object->accHitTest(100 + 5, 90 + 100, &hit), S_OK);  // on the window, on no control
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  // In the form this is (15, 65), inside the hidden label's 10 to 70 by 60 to 76. An invisible
  // child must not be hit, so the window itself answers.
  ASSERT_EQ(object->accHitTest(100 + 15, 90 + 65, &hit), S_OK);  // on the hidden label only
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  // The form starts at (100, 90), so this point is outside it: the call succeeds with S_FALSE and
  // an empty variant rather than an error.
  EXPECT_EQ(object->accHitTest(5, 5, &hit), S_FALSE);
  EXPECT_EQ(hit.vt, VT_EMPTY);
}

TEST_F(AccessibleObjectTest, NavigationWalksTheWindowsOrder) {
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  VARIANT to;
  // First and last child are asked of the window itself, next and previous of a child id.
  ASSERT_EQ(object->accNavigate(NAVDIR_FIRSTCHILD, ChildId(CHILDID_SELF), &to), S_OK);
  EXPECT_EQ(to.lVal, 1);
  ASSERT_EQ(object->accNavigate(NAVDIR_NEXT, ChildId(1), &to), S_OK);
  EXPECT_EQ(to.lVal, 2);
  // Nothing precedes the first child, and the walk does not wrap round to the last.
  EXPECT_EQ(object->accNavigate(NAVDIR_PREVIOUS, ChildId(1), &to), S_FALSE);
  // Windowless children come back as plain ids, but the last child has a window and comes back as
  // an object. The type is asserted first because pdispVal means something only for VT_DISPATCH,
  // and its reference must be released.
  ASSERT_EQ(object->accNavigate(NAVDIR_LASTCHILD, ChildId(CHILDID_SELF), &to), S_OK);
  ASSERT_EQ(to.vt, VT_DISPATCH);  // the panel, a window of its own
  to.pdispVal->Release();
}

TEST_F(AccessibleObjectTest, DefaultActionRunsTheClickFromTheMessageLoop) {
  int clicks = 0;
  hours->OnClick = [&](TObject*) { ++clicks; };
  hours->OnDescribe = [](TControl*, TAccessibleDescription& d) { d.DefaultAction = "Выбрать"; };
  // The disabled label is given an action as well, so its E_FAIL below comes from being disabled.
  // Without this it could not be told from `minutes`, which has no action at all.
  disabled->OnDescribe = hours->OnDescribe;
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accDefaultAction, object, 1), "Выбрать");
  ASSERT_EQ(object->accDoDefaultAction(ChildId(1)), S_OK);
  EXPECT_EQ(clicks, 0);  // the caller is not kept waiting for what the click does
  // The click was only queued by the call above; handling the waiting messages is what runs
  // OnClick.
  app.ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(object->accDoDefaultAction(ChildId(2)), DISP_E_MEMBERNOTFOUND);  // a label has none
  EXPECT_EQ(object->accDoDefaultAction(ChildId(4)), E_FAIL);                 // unavailable
}

TEST_F(AccessibleObjectTest, FocusIsTheChildThatClaimsItWhileTheWindowHasTheKeyboard) {
  // A windowless label cannot hold the keyboard focus, so it claims it through its state. The
  // claim counts only while the form's window has the focus.
  minutes->OnDescribe = [](TControl*, TAccessibleDescription& d) { d.State |= STATE_SYSTEM_FOCUSED; };
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  (void)SetFocus(form->Handle());
  ASSERT_EQ(GetFocus(), form->Handle());
  VARIANT focus;
  ASSERT_EQ(object->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, 2);
  EXPECT_TRUE(State(object, 2) & STATE_SYSTEM_FOCUSED);
  // Only one of them reports the focus: since child 2 claims it, the window does not.
  EXPECT_FALSE(State(object, CHILDID_SELF) & STATE_SYSTEM_FOCUSED);

  // Another window takes the keyboard. The label's handler still sets the focus bit, so its
  // absence below shows that the object removes it.
  TForm other(nullptr);
  other.Show();
  (void)SetFocus(other.Handle());
  EXPECT_EQ(object->get_accFocus(&focus), S_FALSE);
  EXPECT_FALSE(State(object, 2) & STATE_SYSTEM_FOCUSED);
}

// Out-of-context events reach the hooking thread through its message queue.
std::vector<std::vector<LONG>> events;
// The hook callback has no parameter for user data, so it writes to a global vector. Each entry is
// {event, window, object id, child id}; the window handle is cut to its low 31 bits to fit a LONG
// and must be cut the same way before comparing.
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD,
                          DWORD) {
  events.push_back({static_cast<LONG>(event),
                    static_cast<LONG>(reinterpret_cast<INT_PTR>(window) & 0x7fffffff), objectId, childId});
}

TEST_F(AccessibleObjectTest, EventsNameTheChildByItsPlaceInTheWindowsOrder) {
  // Takes every event from all threads of this process, so events of other windows and other
  // objects arrive too and `ours` has to sort them out.
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, RecordEvent,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  // The vector is shared by the tests of this file and may still hold entries of an earlier one.
  events.clear();
  // `minutes` is second in Order, so the event must carry child id 2; the null control in the next
  // call stands for the window and gives CHILDID_SELF.
  form->NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, minutes);
  form->NotifyAccessibleEvent(EVENT_SYSTEM_ALERT, nullptr);
  TLabel stray(nullptr);
  form->NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, &stray);  // not listed: nothing to tell
  const DWORD until = GetTickCount() + 3000;
  // Keeps the events sent for the form's client area. It is evaluated anew on every call, because
  // the vector grows while messages are handled.
  auto ours = [&] {
    std::vector<std::vector<LONG>> found;
    const LONG window = static_cast<LONG>(reinterpret_cast<INT_PTR>(form->Handle()) & 0x7fffffff);
    for (const auto& e : events)
      if (e[1] == window && e[2] == OBJID_CLIENT) found.push_back(e);
    return found;
  };
  // Waits in slices of up to 50 ms, for about three seconds at most, and handles messages in
  // between, since the callback runs only while this thread does so.
  while (ours().size() < 2 && GetTickCount() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
  }
  UnhookWinEvent(hook);
  const auto found = ours();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0][0], static_cast<LONG>(EVENT_OBJECT_VALUECHANGE));
  EXPECT_EQ(found[0][3], 2);
  EXPECT_EQ(found[1][0], static_cast<LONG>(EVENT_SYSTEM_ALERT));
  EXPECT_EQ(found[1][3], CHILDID_SELF);
}

TEST_F(AccessibleObjectTest, AClientHoldingTheObjectAfterTheWindowIsGoneIsToldItIsDisconnected) {
  object = Object(form->Handle());
  ASSERT_NE(object, nullptr);
  IAccessible* panelObject = Object(panel->Handle());
  ASSERT_NE(panelObject, nullptr);
  // Destroys the panel's window along with the form's. Both accessible objects live on through the
  // references held here.
  delete form;
  // Keeps TearDown from deleting the form a second time; `object` is still released there.
  form = nullptr;

  for (IAccessible* gone : {object, panelObject}) {
    long count = 0;
    EXPECT_EQ(gone->get_accChildCount(&count), RPC_E_DISCONNECTED);
    BSTR text = nullptr;
    EXPECT_EQ(gone->get_accName(ChildId(CHILDID_SELF), &text), RPC_E_DISCONNECTED);
    EXPECT_EQ(gone->get_accName(ChildId(1), &text), RPC_E_DISCONNECTED);
    VARIANT v;
    EXPECT_EQ(gone->get_accRole(ChildId(1), &v), RPC_E_DISCONNECTED);
    EXPECT_EQ(gone->get_accState(ChildId(1), &v), RPC_E_DISCONNECTED);
    EXPECT_EQ(gone->get_accFocus(&v), RPC_E_DISCONNECTED);
    // This point was inside the label `hours` before the deletion, so for the form's object the
    // error cannot be mistaken for a plain miss.
    EXPECT_EQ(gone->accHitTest(60, 50, &v), RPC_E_DISCONNECTED);
    long l, t, w, h;
    EXPECT_EQ(gone->accLocation(&l, &t, &w, &h, ChildId(1)), RPC_E_DISCONNECTED);
    EXPECT_EQ(gone->accDoDefaultAction(ChildId(1)), RPC_E_DISCONNECTED);
    IDispatch* parent = nullptr;
    EXPECT_EQ(gone->get_accParent(&parent), RPC_E_DISCONNECTED);
  }
  panelObject->Release();
}

TEST(AccessibleSlider, TheSliderIsASliderWhoseValueChangeIsAnnounced) {
  TApplication app;
  TForm form(nullptr);
  form.SetBounds(10, 10, 200, 80);
  auto* slider = new TRxSlider(&form);
  slider->SetParent(&form);
  slider->SetBounds(5, 5, 120, 35);
  slider->SetRange(0, 255);
  // Set before the hook exists, so this change is not among the recorded events; it is the value
  // read back below.
  slider->SetValue(127);
  form.Show();
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(slider->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  EXPECT_EQ(Role(object, CHILDID_SELF), ROLE_SYSTEM_SLIDER);
  EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accValue, object, CHILDID_SELF), "127");

  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                             RecordEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  events.clear();
  // Limited to the range's upper end: the value goes from 127 to 255, which is one change and one
  // event.
  slider->SetValue(300);
  slider->SetValue(255);  // clamped already: no change, no event
  const DWORD until = GetTickCount() + 3000;
  while (events.empty() && GetTickCount() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
  }
  // The loop stops at the first event. Handling messages once more gives a wrongly sent second one
  // the chance to arrive before the count is checked.
  app.ProcessMessages();
  UnhookWinEvent(hook);
  EXPECT_EQ(ReadAccessibleText(&IAccessible::get_accValue, object, CHILDID_SELF), "255");
  EXPECT_EQ(events.size(), 1u);
  object->Release();
}

}  // namespace
