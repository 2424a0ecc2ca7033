#!/usr/bin/env bash
# End-to-end start-up of Timer.exe under Wine, each case in a throw-away copy of the harness's prefix
# with a copy of the distribution folder as the program folder and working directory.
# Usage (through tools/wine-harness.sh): startup_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

case_hidden_and_idle() {
  new_prefix
  start_timer
  sleep 2
  local state
  state=$(info)
  [[ $state == *" visible=0 "* ]] || fail "main window shown at start: $state"
  [[ $state == *client=191x124* ]] || fail "not the default picture's size: $state"
  [[ $state == *topmost=1* ]] || fail "not always on top: $state"
  alive || fail "the timer ended"
  [ -e "$settings" ] && fail "settings file written with a sound device: $(cat "$settings")"
}

case_no_sound_device() {
  new_prefix none
  start_timer
  sleep 1
  tr -d '\r' <"$settings" 2>/dev/null | grep -qx 'ShutDown=1' || fail "no Misc ShutDown=1: $(cat "$settings" 2>&1)"
  tr -d '\r' <"$settings" 2>/dev/null | grep -qx '\[Misc\]' || fail "no section Misc"
  alive || fail "the timer ended"
}

case_missing_font() {
  new_prefix
  rm "$program/my.ttf"
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  local box
  box=$(wine "$probe" dialog 30 | tr -d '\r')
  [[ $box == *"text:    Файл шрифта my.ttf не найден"* ]] || fail "no font message: $box"
  [[ $box == *"buttons: Прервать" ]] || fail "not a single Abort button: $box"
  [[ $(info) == *" visible=0 "* ]] || fail "main window shown: $(info)"
  wine "$probe" dialog 5 Прервать >/dev/null || fail "could not press Abort"
  wait_exit || fail "the timer did not end after the message"
}

shift 2
run_cases hidden_and_idle no_sound_device missing_font -- "$@"
