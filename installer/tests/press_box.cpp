// Test helper: waits for the installer's message box, prints its text and buttons, and presses one.
// Usage: press_box ok|yes|no [seconds]. Exit code 0 when pressed, 2 when no box came, 3 when the button
// is missing.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "framework/base/Utf16.h"
#include "installer/SystemCalls.h"

namespace {

std::wstring WindowText(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1024);
  return buffer;
}

std::wstring ClassName(HWND window) {
  wchar_t buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  return buffer;
}

// The message text is the one static control that carries text (the icon's static has none).
BOOL CALLBACK CollectStaticText(HWND child, LPARAM text) {
  if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0 && !WindowText(child).empty()) {
    *reinterpret_cast<std::wstring*>(text) += WindowText(child);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string choice = argc > 1 ? argv[1] : "ok";
  const int seconds = argc > 2 ? atoi(argv[2]) : 20;
  const int button = choice == "yes" ? IDYES : choice == "no" ? IDNO : IDOK;

  // The box exists a moment before it is shown with its buttons laid out.
  HWND box = nullptr;
  for (int waited = 0; waited < seconds * 10; ++waited) {
    box = FindWindowW(L"#32770", Utf8ToWide(kMessageBoxCaption).c_str());
    if (box && IsWindowVisible(box)) break;
    box = nullptr;
    Sleep(100);
  }
  if (!box) {
    fprintf(stderr, "press_box: no message box \"%s\" within %d s\n", kMessageBoxCaption, seconds);
    return 2;
  }
  std::wstring text;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
  std::string buttons;
  for (const auto& [id, name] : {std::pair{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDYES, "Yes"}, {IDNO, "No"}}) {
    HWND control = GetDlgItem(box, id);
    if (control && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE))
      buttons += buttons.empty() ? name : std::string(" ") + name;
  }
  printf("text: %s\nbuttons: %s\n", WideToUtf8(text).c_str(), buttons.c_str());
  fflush(stdout);

  HWND target = GetDlgItem(box, button);
  if (!target) return 3;
  // The button's own notification, as a click sends it; BM_CLICK across processes costs Wine seconds.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(target));
  // The next box of a sequence must not be confused with this one.
  for (int waited = 0; IsWindowVisible(box) && waited < 100; ++waited) Sleep(50);
  return 0;
}
