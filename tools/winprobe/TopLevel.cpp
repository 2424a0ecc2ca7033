// Finds the timer's top-level windows by title or handle.
#include "TopLevel.h"

#include <cstdint>
#include <cstdlib>

#include "framework/base/Utf16.h"

// Turns a command-line name into a window handle: WindowNamed converts 0x... directly and passes
// other names through FindTopLevel to TopLevels, which tests each top-level window's class and
// title.
std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::vector<HWND> TopLevels(const std::wstring& name) {
  struct Search {
    std::wstring name;
    std::vector<HWND> found;
  } search{name, {}};
  EnumWindows(
      [](HWND w, LPARAM p) CALLBACK -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        const std::wstring windowClass = ClassOf(w);
        const bool ours = windowClass.starts_with(L"TimerLumeva") && windowClass != L"TimerLumevaApplication";
        // The && binds tighter than ?:, so class:NAME takes windows of any program, while a title
        // must also pass ours; class:#32770 is compared as #32770, without its six-character
        // prefix.
        if (s->name.starts_with(L"class:") ? windowClass == s->name.substr(6) : TextOf(w) == s->name && ours)
          s->found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevel(const std::wstring& title) {
  const std::vector<HWND> found = TopLevels(title);
  return found.empty() ? nullptr : found.front();
}

HWND WindowNamed(const std::string& argument) {
  // The number is not checked against existing windows; 0x without hex digits after it gives null,
  // the same as not found.
  if (argument.rfind("0x", 0) == 0)
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argument.c_str(), nullptr, 16)));
  return FindTopLevel(Utf8ToWide(argument));
}
