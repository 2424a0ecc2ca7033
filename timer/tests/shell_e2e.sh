#!/usr/bin/env bash
# End-to-end window shell of Timer.exe under Wine: the tray icon, its double-click, the close
# message, the menu's exit item, the fade, and the icon coming back after the shell is made anew.
# Each case in a throw-away prefix. Usage (through tools/wine-harness.sh): shell_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/../../tools/throwaway-prefix.sh"

dist=$1
probe=$2
shift 2
base_prefix=$WINEPREFIX
scratch=$(mktemp -d "$(dirname "$base_prefix")/shell-e2e.XXXXXX")
title='Таймер Lumeva'
failures=0
case_name=""

end_prefix() {
  if [ "$WINEPREFIX" != "$base_prefix" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
}
trap 'end_prefix; rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
}

# new_prefix [SETTINGS]: a fresh prefix with the distribution folder at C:\Timer and the settings file's text.
new_prefix() {
  end_prefix
  export WINEPREFIX="$scratch/prefix"
  copy_prefix "$base_prefix" "$WINEPREFIX"
  program="$WINEPREFIX/drive_c/Timer"
  mkdir -p "$program"
  cp -a "$dist/." "$program/"
  rm -f "$WINEPREFIX/drive_c/windows/ORV.ini"
  [ -n "${1:-}" ] && printf '%s' "$1" >"$WINEPREFIX/drive_c/windows/ORV.ini"
  # The first program of a new session brings it up (and runs what a logon runs); let that pass first.
  wine reg query 'HKCU\Software\Wine' >/dev/null 2>&1
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  wine "$probe" wait "$title" 30 || fail "no main window"
}

info() { wine "$probe" info "$1" | tr -d '\r'; }
icon() { wine "$probe" send "$title" 516 1 "$1" >/dev/null; }

case_icon_double_click_and_close() {
  new_prefix
  wine "$probe" tray "$title" || fail "the shell did not take the icon at start"
  icon 515
  sleep 0.5
  [[ $(info "$title") == *" visible=1 "* ]] || fail "a double-click did not restore: $(info "$title")"
  wine "$probe" send "$title" 16 0 0 >/dev/null  # WM_CLOSE
  sleep 0.5
  [[ $(info "$title") == *" visible=0 "* ]] || fail "WM_CLOSE did not hide: $(info "$title")"
  kill -0 "$timer_pid" 2>/dev/null || fail "WM_CLOSE ended the program"
  icon 515
  icon 515
  [[ $(info "$title") == *" visible=0 "* ]] || fail "a second double-click did not hide"
}

case_fade_in_to_the_target() {
  new_prefix $'[Form]\r\nAlphaBlend=1\r\n'
  icon 515
  local alphas=()
  for _ in 1 2 3 4 5 6; do
    alphas+=("$(info "$title" | sed -n 's/.*layered=1 alpha=\([0-9]*\).*/\1/p')")
    sleep 0.4
  done
  [[ $(info "$title") == *" visible=1 "* ]] || fail "not shown"
  [ -n "${alphas[0]}" ] || fail "not layered: $(info "$title")"
  [ "${alphas[0]}" -lt "${alphas[2]:-0}" ] || fail "the alpha did not rise: ${alphas[*]}"
  sleep 3
  [[ $(info "$title") == *"layered=1 alpha=200 "* ]] || fail "did not settle at 200: $(info "$title")"
}

case_exit_item_ends_the_program() {
  new_prefix
  local hwnd
  hwnd=$(info "$title" | sed -n 's/^hwnd=\(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$hwnd" ] || fail "no window handle"
  wine "$probe" tray "$hwnd" || fail "no icon before the exit"
  wine "$probe" post "$title" 516 1 516  # the right button over the icon opens the menu
  wine "$probe" menu-last 10 || fail "no menu"
  for _ in $(seq 100); do kill -0 "$timer_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$timer_pid" 2>/dev/null && fail "the exit item did not end the program"
  wine "$probe" tray "$hwnd" && fail "the icon is left behind"
}

case_icon_back_after_the_shell_is_made_anew() {
  new_prefix
  wine "$probe" untray "$title" || fail "could not take the icon away"
  wine "$probe" tray "$title" && fail "the icon is still there"
  wine "$probe" taskbar-created "$title"
  wine "$probe" tray "$title" || fail "the icon did not come back"
}

cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(icon_double_click_and_close fade_in_to_the_target exit_item_ends_the_program
  icon_back_after_the_shell_is_made_anew)
for case_name in "${cases[@]}"; do
  before=$failures
  "case_$case_name"
  end_prefix
  [ $failures -eq $before ] && echo "ok [$case_name]"
done
[ $failures -eq 0 ]
