#!/usr/bin/env bash
# End-to-end window shell of Timer.exe under Wine: the tray icon, its double-click, the close
# message, the menu's exit item, the fade, and the icon coming back after the shell is made anew.
# Each case in a throw-away prefix. Usage (through tools/wine-harness.sh): shell_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

icon() { wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 "$1" >/dev/null; }

case_icon_double_click_and_close() {
  new_prefix
  start_timer
  wine "$probe" tray "$kApplicationTitle" || fail "the shell did not take the icon at start"
  icon 515
  wait_for shown || fail "a double-click did not restore: $(info)"
  wine "$probe" send "$kApplicationTitle" 16 0 0 >/dev/null  # WM_CLOSE
  wait_for hidden || fail "WM_CLOSE did not hide: $(info)"
  alive || fail "WM_CLOSE ended the program"
  icon 515
  wait_for shown || fail "a double-click did not restore again: $(info)"
  icon 515
  wait_for hidden || fail "a second double-click did not hide"
}

case_fade_in_to_the_target() {
  new_prefix
  printf '[Form]\r\nAlphaBlend=1\r\n' >"$settings"
  start_timer
  icon 515
  local alphas=()
  for _ in 1 2 3 4 5 6; do
    alphas+=("$(info | sed -n 's/.*layered=1 alpha=\([0-9]*\).*/\1/p')")
    sleep 0.4
  done
  shown || fail "not shown"
  [ -n "${alphas[0]}" ] || fail "not layered: $(info)"
  [ "${alphas[0]}" -lt "${alphas[2]:-0}" ] || fail "the alpha did not rise: ${alphas[*]}"
  wait_for settled_at_200 || fail "did not settle at 200: $(info)"
}

settled_at_200() { [[ $(info) == *"layered=1 alpha=200 "* ]]; }

case_exit_item_ends_the_program() {
  new_prefix
  start_timer
  local hwnd
  hwnd=$(info | sed -n 's/^hwnd=\(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$hwnd" ] || fail "no window handle"
  wine "$probe" tray "$hwnd" || fail "no icon before the exit"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516  # the right button over the icon opens the menu
  wine "$probe" menu-last "$patience" || fail "no menu"
  wait_exit || fail "the exit item did not end the program"
  wine "$probe" tray "$hwnd" && fail "the icon is left behind"
}

case_icon_back_after_the_shell_is_made_anew() {
  new_prefix
  start_timer
  wine "$probe" untray "$kApplicationTitle" || fail "could not take the icon away"
  wine "$probe" tray "$kApplicationTitle" && fail "the icon is still there"
  wine "$probe" taskbar-created "$kApplicationTitle"
  wine "$probe" tray "$kApplicationTitle" || fail "the icon did not come back"
}

shift 2
run_cases icon_double_click_and_close fade_in_to_the_target exit_item_ends_the_program \
  icon_back_after_the_shell_is_made_anew -- "$@"
