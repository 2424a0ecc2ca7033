#!/usr/bin/env bash
# End-to-end start-up of Timer.exe under Wine, each case in a throw-away copy of the harness's prefix
# with a copy of the distribution folder as the program folder and working directory.
# Usage (through tools/wine-harness.sh): startup_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

case_hidden_and_idle() {
  new_prefix
  start_timer
  local state
  state=$(info)
  [[ $state == *" visible=0 "* ]] || fail "main window shown at start: $state"
  [[ $state == *client=191x124* ]] || fail "not the default picture's size: $state"
  [[ $state == *topmost=1* ]] || fail "not always on top: $state"
  alive || fail "the timer ended"
  [ -e "$settings" ] && fail "settings file written with a sound device: $(cat "$settings")"
}

# The power-off that stands in for the missing sound holds for this run only: nothing is written.
case_no_sound_device() {
  new_prefix none
  start_timer
  [ -e "$settings" ] && fail "settings file written without a sound device: $(cat "$settings")"
  alive || fail "the timer ended"
  end_prefix
  new_prefix none
  printf '[Misc]\r\nAsTimer=1\r\n' >"$settings"
  cp "$settings" "$scratch/settings-before"
  start_timer
  cmp -s "$scratch/settings-before" "$settings" || fail "settings file changed: $(cat "$settings")"
  alive || fail "the timer ended"
}

case_missing_font() {
  new_prefix
  rm "$program/my.ttf"
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  local box
  box=$(wine "$probe" dialog "$patience" | tr -d '\r')
  [[ $box == *"text:    Файл шрифта my.ttf не найден"* ]] || fail "no font message: $box"
  [[ $box == *"buttons: Прервать" ]] || fail "not a single Abort button: $box"
  [[ $(info) == *" visible=0 "* ]] || fail "main window shown: $(info)"
  wine "$probe" dialog "$patience" Прервать >/dev/null || fail "could not press Abort"
  wait_exit || fail "the timer did not end after the message"
}

# While the box is open the icon does nothing: no restore, no menu, no crash; Abort ends the program.
case_tray_during_the_missing_font_box() {
  new_prefix
  rm "$program/my.ttf"
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  wine "$probe" dialog "$patience" >/dev/null || fail "no font message"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 515 || fail "no main window to double-click the icon of"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last 3 && fail "the menu opened while the start-up runs"
  sleep 1
  [[ $(info) == *" visible=0 "* ]] || fail "main window shown: $(info)"
  alive || fail "the timer ended"
  local box
  box=$(wine "$probe" dialog "$patience" Прервать | tr -d '\r')
  [[ $box == *"text:    Файл шрифта my.ttf не найден"* ]] || fail "the font message is gone or another box is up: $box"
  wait_exit || fail "the timer did not end after the message"
}

shift 2
run_cases hidden_and_idle no_sound_device missing_font tray_during_the_missing_font_box -- "$@"
