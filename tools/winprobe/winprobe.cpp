// winprobe: looks at and drives the timer's windows from outside, for end-to-end tests under Wine.
//   winprobe info TITLE                   visible, window rectangle, extended style, alpha, region box
//   winprobe wait TITLE SECONDS           waits until a top-level window with the title exists
//   winprobe count TITLE                  prints how many of the program's top-level windows have the title
//   winprobe show TITLE                   restores the window (as a test would, before the tray exists)
//   winprobe send TITLE MSG WPARAM LPARAM sends a message and prints the result
//   winprobe post TITLE MSG WPARAM LPARAM posts a message
//   winprobe click TITLE X Y              a left click at a client point of the window's surface
//                                         (its first child window): move, press, release
//   winprobe tray TITLE                   whether the window's tray icon 1 is registered (exit 0 if so)
//   winprobe untray TITLE                 removes the window's tray icon 1, as a restarted shell loses it
//   winprobe taskbar-created TITLE        sends the shell's "TaskbarCreated" broadcast to the window
//   winprobe click-at TITLE X Y           a left click at a client point of the window, sent to the
//                                         innermost visible child window there, in its coordinates
//   winprobe menu-first SECONDS           waits for an open popup menu and picks its first item
//   winprobe menu-last SECONDS            waits for an open popup menu and picks its last item
//   winprobe balloon SECONDS              waits for a notification balloon of the shell (a visible tooltip
//                                         window in the balloon style) and prints its rectangle
//   winprobe menu-keys SECONDS KEY...     waits for an open popup menu and presses the keys in it (Down,
//                                         Right into a submenu, Enter), one after another
//   winprobe dialog SECONDS [PRESS]       waits for a visible message box (the system's or the program's),
//                                         prints its caption, texts and buttons, and presses the button PRESS
//                                         (by its text; OK, Cancel, Yes and No also by the standard id)
//   winprobe pointer X Y                  moves the mouse pointer to a point of the screen
//   winprobe press X Y                    a left click at a point of the screen through the system's input,
//                                         so that the window there (by its shape) gets it
//   winprobe at X Y                       the title of the top-level window the system finds at a point of
//   the
//                                         screen, through window shapes, as a click there would
//   winprobe region TITLE                 the rectangles of the window's shape, one "left,top,right,bottom"
//                                         a line (nothing for a window without a shape)
//   winprobe keys TITLE KEY...            presses and releases each key (Up, Down, Left, Right, Enter,
//                                         Space, Escape, Tab) in the window's thread's keyboard focus
//   winprobe type TITLE TEXT              types the text's characters in the window's thread's keyboard
//                                         focus, as the keyboard's characters reach it
//   winprobe foreground X                 prints the class and the title of the foreground window, as
//                                         "CLASS|TITLE" (X is any word)
//   winprobe button TITLE CAPTION         a left click through the system's input at the middle of the
//                                         window's child window with the caption (a button)
//   winprobe combo TITLE INDEX            selects the item INDEX of the window's (first) drop-down list, as
//                                         the user's choice reaches its owner (CBN_SELCHANGE)
//   winprobe input X KEY...               presses and releases each key (as keys, or a letter or digit)
//                                         through the system's input: the foreground window gets them
//   winprobe chord X KEY...               presses the keys together through the system's input, in order,
//                                         and releases them in the reverse order (Ctrl, Alt, Shift and the
//                                         keys of input; F1 to F12): a combination such as Ctrl Alt T
//   winprobe hold SECONDS KEY...          takes the combination as a global hotkey of its own (the
//                                         modifiers and the last key, as chord names them), prints "held"
//                                         and keeps it SECONDS; exit 1 when the system refuses it
//   winprobe appearing SECONDS            prints "watching", then watches for SECONDS and prints each
//                                         top-level window of any program that became visible meanwhile,
//                                         as "CLASS|TITLE"
//   winprobe suspend TITLE                stops every thread of the window's process, as a program that
//                                         hangs stops answering (its windows stay); resume TITLE lets
//                                         them go on
// A TITLE of the form 0x... names a window handle instead (as info prints it), one of the form
// class:NAME the first top-level window of that window class. Titles and texts are UTF-8.
// Exit status 0 on success, 1 when the window is not found.
#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>
// commctrl.h for the tooltip's balloon style; tlhelp32.h for the threads of a process.
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TopLevel.h"
#include "framework/base/Utf16.h"
#include "framework/win/Handles.h"

namespace {

// The key messages go where the keyboard would send them: the focus of the window's thread, asked
// afresh for each key, since a key may move it.
// A key by its name, or a letter or digit by itself; 0 for none.
WPARAM KeyNamed(const std::string& name) {
  static const struct {
    const char* name;
    WPARAM key;
  } kKeys[] = {{"Up", VK_UP},        {"Down", VK_DOWN},   {"Left", VK_LEFT},     {"Right", VK_RIGHT},
               {"Enter", VK_RETURN}, {"Space", VK_SPACE}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB}};
  for (const auto& k : kKeys)
    if (name == k.name) return k.key;
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return static_cast<WPARAM>(name[0]);
  std::fprintf(stderr, "winprobe: no key '%s'\n", name.c_str());
  return 0;
}

// The keys of a combination: the modifiers, the function keys, then what KeyNamed knows.
WPARAM ChordKeyNamed(const std::string& name) {
  if (name == "Ctrl") return VK_CONTROL;
  if (name == "Alt") return VK_MENU;
  if (name == "Shift") return VK_SHIFT;
  if (name.size() >= 2 && name[0] == 'F' && std::atoi(name.c_str() + 1) >= 1 &&
      std::atoi(name.c_str() + 1) <= 12)
    return static_cast<WPARAM>(VK_F1 + std::atoi(name.c_str() + 1) - 1);
  return KeyNamed(name);
}

HWND FocusOf(HWND w) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  return GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &thread) && thread.hwndFocus
             ? thread.hwndFocus
             : w;
}

int Keys(HWND w, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const WPARAM key = KeyNamed(name);
    if (!key) return 2;
    const HWND target = FocusOf(w);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));  // released, was down, once
    Sleep(100);
  }
  return 0;
}

int Info(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  RECT client;
  GetClientRect(w, &client);
  BYTE alpha = 255;
  DWORD flags = 0;
  const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
  const bool layered = (ex & WS_EX_LAYERED) && GetLayeredWindowAttributes(w, nullptr, &alpha, &flags);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  RECT box{};
  const int kind = GetWindowRgn(w, region);
  if (kind != ERROR) GetRgnBox(region, &box);
  DeleteObject(region);
  std::printf(
      "hwnd=0x%lx visible=%d rect=%ld,%ld,%ld,%ld client=%ldx%ld topmost=%d layered=%d alpha=%d region=%s",
      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(w)), IsWindowVisible(w) ? 1 : 0, r.left, r.top,
      r.right, r.bottom, client.right, client.bottom, (ex & WS_EX_TOPMOST) ? 1 : 0, layered ? 1 : 0,
      layered ? alpha : 255, kind == ERROR ? "none" : "");
  if (kind != ERROR) std::printf("%ld,%ld,%ld,%ld", box.left, box.top, box.right, box.bottom);
  std::printf("\n");
  return 0;
}

int Region(HWND w) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(w, region) != ERROR) {
    std::vector<BYTE> data(GetRegionData(region, 0, nullptr));
    auto* header = reinterpret_cast<RGNDATA*>(data.data());
    if (!data.empty() && GetRegionData(region, static_cast<DWORD>(data.size()), header)) {
      const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
      for (DWORD i = 0; i < header->rdh.nCount; ++i)
        std::printf("%ld,%ld,%ld,%ld\n", rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
    }
  }
  DeleteObject(region);
  return 0;
}

// Keys as the user types them: the window with the keyboard focus gets them, whichever it is.
int Input(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const WPARAM key = KeyNamed(name);
    if (!key) return 2;
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = static_cast<WORD>(key);
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    if (SendInput(2, inputs, sizeof(INPUT)) != 2) return 1;
    Sleep(100);
  }
  return 0;
}

int Chord(const std::vector<std::string>& names) {
  std::vector<INPUT> inputs;
  for (const std::string& name : names) {
    const WPARAM key = ChordKeyNamed(name);
    if (!key) return 2;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key);
    inputs.push_back(input);
  }
  for (size_t i = names.size(); i-- > 0;) {
    INPUT release = inputs[i];
    release.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(release);
  }
  if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) return 1;
  Sleep(100);
  return 0;
}

// Another program's hold on a combination: the timer's taking of it is refused while this runs.
int Hold(int seconds, const std::vector<std::string>& names) {
  UINT modifiers = 0;
  UINT key = 0;
  for (const std::string& name : names) {
    const WPARAM k = ChordKeyNamed(name);
    if (!k) return 2;
    if (k == VK_CONTROL)
      modifiers |= MOD_CONTROL;
    else if (k == VK_MENU)
      modifiers |= MOD_ALT;
    else if (k == VK_SHIFT)
      modifiers |= MOD_SHIFT;
    else
      key = static_cast<UINT>(k);
  }
  if (!RegisterHotKey(nullptr, 1, modifiers, key)) return 1;
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(seconds) * 1000);
  return 0;
}

// A click as the user makes it: the system finds the window under the point, through window shapes.
int Press(int x, int y) {
  INPUT inputs[3]{};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  for (INPUT& input : inputs) {
    if (!SendInput(1, &input, sizeof(INPUT))) return 1;
    Sleep(100);
  }
  return 0;
}

// A visible message box: the system's dialog class, or the program's message dialog; a window with
// buttons of any other class (the settings window has check boxes) is not one.
HWND FindDialog() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND w, LPARAM p) CALLBACK -> BOOL {
        if (!IsWindowVisible(w)) return TRUE;
        if (ClassOf(w) != L"#32770" && ClassOf(w) != L"TMessageForm") return TRUE;
        if (!FindWindowExW(w, nullptr, L"Button", nullptr)) return TRUE;
        *reinterpret_cast<HWND*>(p) = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The system's boxes label their buttons in the display language ("ОК", "Abbrechen"): the standard ones
// are pressed by their id as well as by their text.
int StandardButtonId(std::string name) {
  std::erase(name, '&');  // "&Yes": the accelerator's mark
  static const struct {
    const char* name;
    int id;
  } kStandard[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}, {"Yes", IDYES}, {"No", IDNO}};
  for (const auto& button : kStandard)
    if (name == button.name) return button.id;
  return -1;
}

// Every visible top-level window of every program.
std::vector<HWND> VisibleTopLevels() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND w, LPARAM found) CALLBACK -> BOOL {
        if (IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// A window counts once, however often it shows.
int Appearing(int seconds) {
  std::vector<HWND> seen = VisibleTopLevels();
  std::printf("watching\n");
  std::fflush(stdout);
  for (int i = 0; i < seconds * 20; ++i, Sleep(50)) {
    for (HWND w : VisibleTopLevels()) {
      if (std::find(seen.begin(), seen.end(), w) != seen.end()) continue;
      seen.push_back(w);
      std::printf("%s|%s\n", WideToUtf8(ClassOf(w)).c_str(), WideToUtf8(TextOf(w)).c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}

// Every thread of the window's process, suspended or resumed; 1 when none could be.
int SuspendProcessOf(HWND w, bool suspend) {
  DWORD pid = 0;
  if (!GetWindowThreadProcessId(w, &pid)) return 1;
  const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (taken == INVALID_HANDLE_VALUE) return 1;
  const UniqueKernelHandle snapshot(taken);
  int done = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != pid) continue;
    const UniqueKernelHandle thread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
    if (thread && (suspend ? SuspendThread(thread.get()) : ResumeThread(thread.get())) != static_cast<DWORD>(-1))
      ++done;
  }
  return done > 0 ? 0 : 1;
}

int Dialog(int seconds, const char* press) {
  HWND dialog = nullptr;
  for (int i = 0; i < seconds * 10 && !(dialog = FindDialog()); ++i) Sleep(100);
  if (!dialog) return 1;
  std::printf("caption: %s\n", WideToUtf8(TextOf(dialog)).c_str());
  std::vector<HWND> buttons;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::wstring kind = ClassOf(child);
    if (kind == L"Static" && !TextOf(child).empty())
      std::printf("text: %s\n", WideToUtf8(TextOf(child)).c_str());
    if (kind == L"Button") buttons.push_back(child);
  }
  std::printf("buttons:");
  for (HWND b : buttons) std::printf(" %s", WideToUtf8(TextOf(b)).c_str());
  std::printf("\n");
  if (press)
    for (HWND b : buttons)
      if (TextOf(b) == Utf8ToWide(press) || GetDlgCtrlID(b) == StandardButtonId(press)) {
        // Posted as the button's click reaches its box: what the answer starts (another box, a load going
        // on) runs in the program without holding the probe.
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED),
                     reinterpret_cast<LPARAM>(b));
        return 0;
      }
  return press ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** wargv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(WideToUtf8(wargv[i]));
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  char** argv = pointers.data();
  if (argc < 3) {
    std::fprintf(stderr, "usage: winprobe info|wait|show|send|post|dialog ...\n");
    return 2;
  }
  const std::string command = argv[1];
  if (command == "pointer" && argc >= 4) return SetCursorPos(std::atoi(argv[2]), std::atoi(argv[3])) ? 0 : 1;
  if (command == "press" && argc >= 4) return Press(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "at" && argc >= 4) {
    HWND found = GetAncestor(WindowFromPoint(POINT{std::atoi(argv[2]), std::atoi(argv[3])}), GA_ROOT);
    wchar_t text[256] = L"";
    if (found) GetWindowTextW(found, text, 256);
    std::printf("%s\n", WideToUtf8(text).c_str());
    return 0;
  }
  if (command == "foreground") {
    const HWND w = GetForegroundWindow();
    std::printf("%s|%s\n", WideToUtf8(ClassOf(w)).c_str(), WideToUtf8(TextOf(w)).c_str());
    return 0;
  }
  if (command == "input") return Input(std::vector<std::string>(args.begin() + 3, args.end()));
  if (command == "chord") return Chord(std::vector<std::string>(args.begin() + 3, args.end()));
  if (command == "hold" && argc >= 4)
    return Hold(std::atoi(argv[2]), std::vector<std::string>(args.begin() + 3, args.end()));
  if (command == "appearing") return Appearing(std::atoi(argv[2]));
  if (command == "dialog") return Dialog(std::atoi(argv[2]), argc > 3 ? argv[3] : nullptr);
  if (command == "balloon" && argc >= 3) {
    for (int i = 0; i < std::atoi(argv[2]) * 10; ++i) {
      for (HWND w = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); w;
           w = FindWindowExW(nullptr, w, L"tooltips_class32", nullptr)) {
        if (!IsWindowVisible(w) || !(GetWindowLongW(w, GWL_STYLE) & TTS_BALLOON)) continue;
        RECT r;
        GetWindowRect(w, &r);
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
      }
      Sleep(100);
    }
    return 1;
  }
  if (command == "menu-keys" && argc >= 4) {
    HWND menu = nullptr;
    for (int i = 0; i < std::atoi(argv[2]) * 10 && !(menu = FindWindowW(L"#32768", nullptr)); ++i) Sleep(100);
    if (!menu) return 1;
    // The menu's loop takes the keys of its thread, whichever of its windows (a submenu's) is open.
    for (size_t i = 3; i < args.size(); ++i) {
      const WPARAM key = KeyNamed(args[i]);
      if (!key) return 2;
      PostMessageW(menu, WM_KEYDOWN, key, 0);
      Sleep(300);
    }
    return 0;
  }
  if (command == "menu-first" || command == "menu-last") {
    HWND menu = nullptr;
    for (int i = 0; i < std::atoi(argv[2]) * 10 && !(menu = FindWindowW(L"#32768", nullptr)); ++i) Sleep(100);
    if (!menu) return 1;
    // From no selection, Down selects the first item and Up the last; Enter picks it.
    PostMessageW(menu, WM_KEYDOWN, command == "menu-first" ? VK_DOWN : VK_UP, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    return 0;
  }
  const std::wstring title = Utf8ToWide(argv[2]);
  if (command == "count") {
    std::printf("%zu\n", TopLevels(title).size());
    return 0;
  }
  if (command == "wait") {
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
    for (int i = 0; i < seconds * 10; ++i, Sleep(100))
      if (WindowNamed(argv[2])) return 0;
    return 1;
  }
  HWND w = WindowNamed(argv[2]);
  if (!w) {
    std::fprintf(stderr, "winprobe: no window '%s'\n", argv[2]);
    return 1;
  }
  if (command == "info") return Info(w);
  if (command == "region") return Region(w);
  if (command == "suspend" || command == "resume") return SuspendProcessOf(w, command == "suspend");
  if (command == "tray" || command == "untray") {
    NOTIFYICONDATAW record{};
    record.cbSize = NOTIFYICONDATAW_V1_SIZE;
    record.hWnd = w;
    record.uID = 1;
    return Shell_NotifyIconW(command == "tray" ? NIM_MODIFY : NIM_DELETE, &record) ? 0 : 1;
  }
  if (command == "taskbar-created") {
    SendMessageW(w, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    return 0;
  }
  if (command == "show") {
    ShowWindow(w, SW_RESTORE);
    SetForegroundWindow(w);
    return 0;
  }
  if (command == "button" && argc >= 4) {
    const HWND button = FindWindowExW(w, nullptr, nullptr, Utf8ToWide(argv[3]).c_str());
    if (!button) return 1;
    RECT r;
    GetWindowRect(button, &r);
    return Press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  if (command == "combo" && argc >= 4) {
    HWND combo = nullptr;
    EnumChildWindows(
        w,
        [](HWND child, LPARAM p) CALLBACK -> BOOL {
          if (_wcsicmp(ClassOf(child).c_str(), L"ComboBox") != 0) return TRUE;
          *reinterpret_cast<HWND*>(p) = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&combo));
    if (!combo) return 1;
    const int index = std::atoi(argv[3]);
    if (SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0) != index) return 1;
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    return 0;
  }
  if (command == "keys") return Keys(w, std::vector<std::string>(args.begin() + 3, args.end()));
  if (command == "type" && argc >= 4) {
    for (wchar_t c : Utf8ToWide(argv[3])) {
      PostMessageW(FocusOf(w), WM_CHAR, c, 1);
      Sleep(20);
    }
    return 0;
  }
  if (command == "click" && argc >= 5) {
    HWND surface = GetWindow(w, GW_CHILD);
    const LPARAM at = MAKELPARAM(std::atoi(argv[3]), std::atoi(argv[4]));
    SendMessageW(surface, WM_MOUSEMOVE, 0, at);
    SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(surface, WM_LBUTTONUP, 0, at);
    return 0;
  }
  if (command == "click-at" && argc >= 5) {
    POINT at{std::atoi(argv[3]), std::atoi(argv[4])};
    HWND target = w;
    for (HWND inner; (inner = ChildWindowFromPointEx(target, at, CWP_SKIPINVISIBLE)) && inner != target;) {
      MapWindowPoints(target, inner, &at, 1);
      target = inner;
    }
    const LPARAM lp = MAKELPARAM(at.x, at.y);
    SendMessageW(target, WM_MOUSEMOVE, 0, lp);
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, lp);
    SendMessageW(target, WM_LBUTTONUP, 0, lp);
    return 0;
  }
  if ((command == "send" || command == "post") && argc >= 6) {
    const UINT msg = std::strtoul(argv[3], nullptr, 0);
    const WPARAM wp = std::strtoul(argv[4], nullptr, 0);
    const LPARAM lp = std::strtol(argv[5], nullptr, 0);
    if (command == "post") return PostMessageW(w, msg, wp, lp) ? 0 : 1;
    std::printf("%ld\n", static_cast<long>(SendMessageW(w, msg, wp, lp)));
    return 0;
  }
  std::fprintf(stderr, "winprobe: unknown command %s\n", command.c_str());
  return 2;
}
