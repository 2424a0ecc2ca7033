#!/usr/bin/env bash
# End-to-end global hotkeys under Wine, from outside as a user meets them: a combination of the settings
# file, pressed through the system's input while another window has the keyboard, stops and starts the
# timer; a combination another program holds is said beside its field in the settings window, and the
# start-up shows no box about it. The hotkeys group's screenshot stays in build/hotkeys-screenshots.
# Each case in a throw-away prefix. Usage (through tools/wine-harness.sh):
# hotkeys_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3
shots="$(cd "$dist/.." && pwd)/hotkeys-screenshots"
mkdir -p "$shots"

# Whether the switch is down, as a screen reader finds it (the window's fifth object).
switch_on() {
  wine "$a11y" tree "class:$kMainWindowClass" | tr -d '\r' | awk -F'\t' '$1 == "5" { print $4 }' | grep -q checked
}
switch_off() { ! switch_on; }
switch_goes() { wait_for "switch_$1" || fail "the switch did not go $1"; }
hotkey_settings() { printf '[Misc]\r\nAsTimer=1\r\n%b' "$1" >"$settings"; }
quit() {
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience"
  wait_exit || fail "the exit item did not end the program"
}

case_a_hotkey_pressed_anywhere_stops_and_starts_the_timer() {
  new_prefix
  hotkey_settings 'HotkeyStartStop=Ctrl+Alt+T\r\n'
  start_timer
  (cd "$program" && timeout 60 wine Timer.exe 3m) >/dev/null 2>&1 || fail "the start with 3m was refused"
  counts_from "00:02"
  switch_on || fail "the switch is not on for the count"
  wine "$probe" chord x Ctrl Alt T || fail "the keys were not sent"
  switch_goes off
  wine "$probe" chord x Ctrl Alt T
  switch_goes on
  counts_from "00:02"
  quit
}

case_a_combination_another_program_holds_is_said_beside_its_field_not_in_a_box() {
  new_prefix
  hotkey_settings 'HotkeyStartStop=Ctrl+Alt+T\r\nHotkeyShow=Ctrl+Alt+S\r\n'
  local held="$scratch/held.txt"
  wine "$probe" hold 60 Ctrl Alt T >"$held" 2>/dev/null &
  local holder=$!
  wait_for grep -q held "$held"
  grep -q held "$held" || fail "the other program could not take Ctrl+Alt+T"
  wine "$probe" appearing 8 >"$scratch/appearing.txt" &
  local watcher=$!
  wait_for grep -q watching "$scratch/appearing.txt"
  start_timer
  wait "$watcher"
  grep -aE '^(#32770|TMessageForm)\|' "$scratch/appearing.txt" && fail "a box came at the start: $(cat "$scratch/appearing.txt")"
  open_settings
  in_settings 312 175                     # the hotkeys group's tab
  sleep 0.5
  import -window root -display "$DISPLAY" "$shots/hotkeys-group.png" 2>/dev/null
  # What is said beside a field is the label on its row (a screen reader finds the labels; the system's
  # hot-key field is its own object there).
  local tree held_rows
  tree=$(wine "$a11y" tree "$settings_window" | tr -d '\r')
  row_of() { awk -F'\t' -v name="$1" '$2 == name { split($6, r, ","); print r[2] }' <<<"$tree"; }
  held_rows=$(row_of "занято другой программой")
  [ -n "$(row_of "Пуск/стоп")" ] && [ "$held_rows" = "$(row_of "Пуск/стоп")" ] ||
    fail "the start/stop row does not say it is held: $(grep -a '^23' <<<"$tree")"
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
  quit
}

shift 3
run_cases a_hotkey_pressed_anywhere_stops_and_starts_the_timer \
  a_combination_another_program_holds_is_said_beside_its_field_not_in_a_box -- "$@"
