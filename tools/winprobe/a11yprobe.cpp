// a11yprobe: reads the timer's windows from outside as a screen reader does (MSAA), for end-to-end tests.
//   a11yprobe tree TITLE                    the window's client object (0) and its children, down through
//                                           child windows (3.1: the first child of child 3), one line each:
//                                           id, name, role, states, value, left,top,width,height,
//                                           description and default action, separated by tabs; a first
//                                           line "window" with the client area's screen rectangle
//   a11yprobe action TITLE CHILD            does the child's default action
//   a11yprobe events TITLE SECONDS COUNT EVENT...
//                                           prints the window's events of the kinds named (alert, focus,
//                                           value, name) as "EVENT CHILD", after a line "listening", until
//                                           COUNT have come or SECONDS have passed; exit 0 when COUNT came
//   a11yprobe hold TITLE SECONDS            takes the window's object, waits until the window is gone (at
//                                           most SECONDS), then calls the object again and prints what each
//                                           call answered; exit 0 when each said the object is disconnected
//                                           (or, when the program has ended too, that it is gone)
// Titles and texts are UTF-8. Exit status 1 when the window or its object is not found.
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TopLevel.h"
#include "framework/base/Utf16.h"
#include "framework/win/AccessibleClient.h"

namespace {

std::string RoleName(long role) {
  static const struct {
    long role;
    const char* name;
  } kRoles[] = {{ROLE_SYSTEM_CLIENT, "client"},
                {ROLE_SYSTEM_WINDOW, "window"},
                {ROLE_SYSTEM_PUSHBUTTON, "pushbutton"},
                {ROLE_SYSTEM_CHECKBUTTON, "checkbutton"},
                {ROLE_SYSTEM_SPINBUTTON, "spinbutton"},
                {ROLE_SYSTEM_TEXT, "text"},
                {ROLE_SYSTEM_STATICTEXT, "statictext"},
                {ROLE_SYSTEM_SLIDER, "slider"},
                {ROLE_SYSTEM_PANE, "pane"},
                {ROLE_SYSTEM_GRAPHIC, "graphic"},
                {ROLE_SYSTEM_LIST, "list"},
                {ROLE_SYSTEM_PAGETAB, "pagetab"},
                {ROLE_SYSTEM_GROUPING, "grouping"},
                {ROLE_SYSTEM_CLOCK, "clock"},
                {ROLE_SYSTEM_BUTTONMENU, "buttonmenu"},
                {ROLE_SYSTEM_PROPERTYPAGE, "propertypage"}};
  for (const auto& r : kRoles)
    if (r.role == role) return r.name;
  return std::to_string(role);
}

std::string StateNames(long state) {
  static const struct {
    long state;
    const char* name;
  } kStates[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_SELECTED, "selected"},
                 {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_PRESSED, "pressed"},
                 {STATE_SYSTEM_CHECKED, "checked"},         {STATE_SYSTEM_READONLY, "readonly"},
                 {STATE_SYSTEM_EXPANDED, "expanded"},       {STATE_SYSTEM_COLLAPSED, "collapsed"},
                 {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_FOCUSABLE, "focusable"},
                 {STATE_SYSTEM_SELECTABLE, "selectable"},   {STATE_SYSTEM_HASPOPUP, "haspopup"}};
  std::string names;
  for (const auto& s : kStates)
    if (state & s.state) names += (names.empty() ? "" : "+") + std::string(s.name);
  return names.empty() ? "normal" : names;
}

long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT*), IAccessible* object,
            long id) {
  VARIANT v;
  VariantInit(&v);
  if (FAILED((object->*getter)(ChildId(id), &v)) || v.vt != VT_I4) return -1;
  return v.lVal;
}

IAccessible* ClientObject(HWND window) {
  IAccessible* object = nullptr;
  const HRESULT hr = AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&object));
  if (FAILED(hr))
    std::fprintf(stderr, "a11yprobe: no accessible object (0x%08lx)\n", static_cast<unsigned long>(hr));
  return SUCCEEDED(hr) ? object : nullptr;
}

void PrintLine(IAccessible* object, long id, const std::string& path) {
  long left = 0, top = 0, width = 0, height = 0;
  (void)object->accLocation(&left, &top, &width, &height, ChildId(id));
  std::printf("%s\t%s\t%s\t%s\t%s\t%ld,%ld,%ld,%ld\t%s\t%s\n", path.c_str(),
              ReadAccessibleText(&IAccessible::get_accName, object, id).c_str(),
              RoleName(Number(&IAccessible::get_accRole, object, id)).c_str(),
              StateNames(Number(&IAccessible::get_accState, object, id)).c_str(),
              ReadAccessibleText(&IAccessible::get_accValue, object, id).c_str(), left, top, width, height,
              ReadAccessibleText(&IAccessible::get_accDescription, object, id).c_str(),
              ReadAccessibleText(&IAccessible::get_accDefaultAction, object, id).c_str());
}

// The children of an object, each on its line under its path (1, 2, ...; 3.1 is the first child of
// child 3). A child window comes as an object of its own, whose client area is read in its place.
void PrintChildren(IAccessible* object, const std::string& prefix) {
  long count = 0;
  (void)object->get_accChildCount(&count);
  for (long id = 1; id <= count; ++id) {
    const std::string path = prefix + std::to_string(id);
    IDispatch* dispatch = nullptr;
    IAccessible* child = nullptr;
    if (object->get_accChild(ChildId(id), &dispatch) == S_OK && dispatch &&
        SUCCEEDED(dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child)))) {
      HWND childWindow = nullptr;
      IAccessible* client = nullptr;
      if (SUCCEEDED(WindowFromAccessibleObject(child, &childWindow)) && childWindow &&
          (client = ClientObject(childWindow))) {
        PrintLine(client, CHILDID_SELF, path);
        // Deep enough for any window of the timer's, and an end should a window answer for its parent.
        if (std::count(path.begin(), path.end(), '.') < 3) PrintChildren(client, path + ".");
        client->Release();
      } else {
        PrintLine(child, CHILDID_SELF, path);
      }
      child->Release();
    } else {
      PrintLine(object, id, path);
    }
    if (dispatch) dispatch->Release();
  }
}

int Tree(HWND window) {
  IAccessible* object = ClientObject(window);
  if (!object) return 1;
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  std::printf("window\t%ld,%ld,%ld,%ld\n", client.left, client.top, client.right - client.left,
              client.bottom - client.top);
  PrintLine(object, CHILDID_SELF, "0");
  PrintChildren(object, "");
  object->Release();
  return 0;
}

int Action(HWND window, long id) {
  IAccessible* object = ClientObject(window);
  if (!object) return 1;
  const HRESULT hr = object->accDoDefaultAction(ChildId(id));
  object->Release();
  std::printf("action %ld: 0x%08lx\n", id, static_cast<unsigned long>(hr));
  return SUCCEEDED(hr) ? 0 : 1;
}

struct EventKind {
  const char* name;
  DWORD event;
};
constexpr EventKind kEvents[] = {{"alert", EVENT_SYSTEM_ALERT},
                                 {"focus", EVENT_OBJECT_FOCUS},
                                 {"value", EVENT_OBJECT_VALUECHANGE},
                                 {"name", EVENT_OBJECT_NAMECHANGE}};

struct Listening {
  HWND window;
  std::vector<DWORD> wanted;
  int seen = 0;
} listening;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
  if (window != listening.window || objectId != OBJID_CLIENT) return;
  for (const EventKind& kind : kEvents)
    if (kind.event == event)
      for (DWORD wanted : listening.wanted)
        if (wanted == event) {
          std::printf("%s %ld\n", kind.name, static_cast<long>(childId));
          std::fflush(stdout);
          ++listening.seen;
        }
}

int Events(HWND window, int seconds, int count, const std::vector<std::string>& names) {
  listening.window = window;
  for (const std::string& name : names)
    for (const EventKind& kind : kEvents)
      if (name == kind.name) listening.wanted.push_back(kind.event);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) return 1;
  std::printf("listening\n");
  std::fflush(stdout);
  const DWORD until = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  while (listening.seen<count&& static_cast<LONG>(until - GetTickCount())> 0) {
    (void)MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  UnhookWinEvent(hook);
  return listening.seen >= count ? 0 : 1;
}

// The object's own answer once its window is gone, COM's for a cut connection, or COM's for a program
// that has ended meanwhile, before the call or while it was on its way.
bool Disconnected(HRESULT hr) {
  return hr == RPC_E_DISCONNECTED || hr == CO_E_OBJNOTCONNECTED || hr == RPC_E_SERVER_DIED ||
         hr == RPC_E_SERVER_DIED_DNE || hr == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE) ||
         hr == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED) || hr == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED_DNE);
}

int Hold(HWND window, int seconds) {
  IAccessible* object = ClientObject(window);
  if (!object) return 1;
  std::printf("holding\n");
  std::fflush(stdout);
  for (int i = 0; i < seconds * 10 && IsWindow(window); ++i) Sleep(100);
  if (IsWindow(window)) {
    std::printf("the window is still there\n");
    object->Release();
    return 1;
  }
  long count = 0;
  const HRESULT countResult = object->get_accChildCount(&count);
  BSTR name = nullptr;
  const HRESULT nameResult = object->get_accName(ChildId(1), &name);
  long left, top, width, height;
  const HRESULT locationResult = object->accLocation(&left, &top, &width, &height, ChildId(1));
  const HRESULT actionResult = object->accDoDefaultAction(ChildId(1));
  std::printf("count 0x%08lx\nname 0x%08lx\nlocation 0x%08lx\naction 0x%08lx\n",
              static_cast<unsigned long>(countResult), static_cast<unsigned long>(nameResult),
              static_cast<unsigned long>(locationResult), static_cast<unsigned long>(actionResult));
  object->Release();
  return Disconnected(countResult) && Disconnected(nameResult) && Disconnected(locationResult) &&
                 Disconnected(actionResult)
             ? 0
             : 1;
}

}  // namespace

int wmain(int argc, wchar_t** wargv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(WideToUtf8(wargv[i]));
  if (argc < 3) {
    std::fprintf(stderr, "usage: a11yprobe tree|action|events|hold TITLE ...\n");
    return 2;
  }
  // A screen reader's thread: an apartment, whose calls to the timer COM carries across.
  (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HWND window = WindowNamed(args[2]);
  if (!window) {
    std::fprintf(stderr, "a11yprobe: no window '%s'\n", args[2].c_str());
    return 1;
  }
  const std::string& command = args[1];
  int status = 2;
  if (command == "tree") status = Tree(window);
  if (command == "action" && argc >= 4) status = Action(window, std::atol(args[3].c_str()));
  if (command == "events" && argc >= 6)
    status = Events(window, std::atoi(args[3].c_str()), std::atoi(args[4].c_str()),
                    std::vector<std::string>(args.begin() + 5, args.end()));
  if (command == "hold" && argc >= 4) status = Hold(window, std::atoi(args[3].c_str()));
  CoUninitialize();
  return status;
}
