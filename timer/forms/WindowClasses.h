// The window classes other programs find the timer's windows by, whatever their titles say in the
// user's language: the names of contract/Contract.h, as the window system takes them.
#pragma once

#include "contract/Contract.h"

inline constexpr wchar_t kMainWindowClassName[] = L"TimerLumevaMain";
inline constexpr wchar_t kSettingsWindowClassName[] = L"TimerLumevaSettings";

namespace window_classes {
constexpr bool SameName(const char* narrow, const wchar_t* wide) {
  for (; *narrow || *wide; ++narrow, ++wide)
    if (*narrow != *wide) return false;
  return true;
}
}  // namespace window_classes

static_assert(window_classes::SameName(kMainWindowClass, kMainWindowClassName));
static_assert(window_classes::SameName(kSettingsWindowClass, kSettingsWindowClassName));
