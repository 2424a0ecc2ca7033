#!/usr/bin/env bash
# End-to-end alarm of Timer.exe under Wine: a one-minute countdown set and started by clicking the
# window rings through the virtual sound device once a second until the switch is clicked up; with the
# power-off option on, the alarm ends the Wine session instead. Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): alarm_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

# Points of the built-in skin's controls that no label covers.
up=(133 30)
switch=(163 31)
help=(163 55)

start_and_show() {
  start_timer
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null  # a double-click on the tray icon
  wait_for shown || fail "a double-click on the icon did not show the window"
}

click() { wine "$probe" click "$kApplicationTitle" "$1" "$2"; }

# Waits for the help viewer on FILE of the program folder, the one this case's prefix runs (its
# environment tells it from the viewers of tests running side by side in other prefixes).
help_viewer_opens() { wait_for help_viewer_on "$1"; }
help_viewer_on() {
  local pid
  for pid in $(ps -eo pid=,args= | grep -F 'hh.exe C:\Timer\'"$1" | grep -v grep | awk '{print $1}'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

case_countdown_rings_until_switched_off() {
  new_sound_file
  new_prefix
  start_and_show
  click "${up[@]}"      # minutes 01
  click "${switch[@]}"  # start: 00:01:00 at the first tick, the alarm in the 61st
  local start=$SECONDS
  while [ "$(sound_size)" -eq 0 ] && [ $((SECONDS - start)) -lt 75 ]; do sleep 0.5; done
  local rang=$((SECONDS - start))
  [ "$(sound_size)" -gt 0 ] || { fail "no sound within 75 s"; return; }
  [ $rang -ge 58 ] || fail "rang after $rang s, before the minute was up"
  local sizes=() growths=0
  for _ in 1 2 3 4; do sleep 1; sizes+=("$(sound_size)"); done
  for i in 1 2 3; do [ "${sizes[$i]}" -gt "${sizes[$((i - 1))]}" ] && growths=$((growths + 1)); done
  [ $growths -ge 2 ] || fail "the sound did not repeat every second: ${sizes[*]}"
  [[ $(info) == *" visible=1 "* ]] || fail "the ringing window is not shown: $(info)"
  click "${switch[@]}"  # switch up: the ringing ends
  sleep 2
  local after
  after=$(sound_size)
  sleep 3
  [ "$(sound_size)" -eq "$after" ] || fail "still ringing after the switch went up: $after -> $(sound_size)"
}

case_power_off_ends_the_session() {
  new_sound_file
  new_prefix
  # Without the warning before it, as a settings file from before there was one: no sound at all.
  printf '[Misc]\r\nShutDown=1\r\nWarningSeconds=0\r\n' >"$settings"
  start_and_show
  click "${switch[@]}"  # 00:00: the alarm is due at the first tick
  wait_exit || fail "the timer is still running after the power-off"
  [ "$(sound_size)" -eq 0 ] || fail "the alarm rang instead of powering off"
}

# Started as at logon or from a shortcut, with another working directory (holding another "my.ttf"):
# no font message, the sound rings and the help opens, all from the program's folder.
case_started_from_another_directory() {
  new_sound_file
  new_prefix
  local elsewhere="$WINEPREFIX/drive_c/Elsewhere"
  mkdir -p "$elsewhere"
  printf 'not the program font' >"$elsewhere/my.ttf"
  (cd "$elsewhere" && exec wine 'C:\Timer\Timer.exe') >/dev/null 2>&1 &
  timer_pid=$!
  started_up || fail "the start-up did not end"
  wine "$probe" dialog 2 >/dev/null && fail "a message box at start: $(wine "$probe" dialog 1 | tr -d '\r')"
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null
  wait_for shown || fail "a double-click on the icon did not show the window"
  click "${help[@]}"
  help_viewer_opens ReadMe.chm || fail "the help viewer did not open the program's ReadMe.chm"
  click "${switch[@]}"  # 00:00: rings at the first tick
  wait_for sound_played || fail "no sound"
  alive || fail "the timer ended"
}

# The help button opens the help in the language in use: Russian's own, English's for every other; the
# other file where the program folder lacks that one. Each row: the language in the settings file, the
# help file taken out of the program folder, the file the viewer opens.
case_help_in_the_language_in_use() {
  local row language removed expected
  for row in en::ReadMe.en.chm de::ReadMe.en.chm en:ReadMe.en.chm:ReadMe.chm \
    ru:ReadMe.chm:ReadMe.en.chm; do
    IFS=: read -r language removed expected <<<"$row"
    new_prefix
    printf '[Misc]\r\nLanguage=%s\r\n' "$language" >"$settings"
    [ -z "$removed" ] || rm "$program/$removed"
    start_and_show
    click "${help[@]}"
    help_viewer_opens "$expected" || fail "$language${removed:+ without $removed}: no viewer of $expected"
  done
}

# Without a sound device the alarm powers off in this run, and the settings file stays the user's.
case_power_off_without_sound() {
  new_sound_file
  new_prefix none
  # A short warning comes first; then the power-off, forced for this run.
  printf '[Misc]\r\nAsTimer=1\r\nWarningSeconds=2\r\n' >"$settings"
  cp "$settings" "$scratch/settings-before"
  start_and_show
  click "${switch[@]}"  # 00:00: the alarm is due at the first tick
  wait_exit || fail "the timer is still running after the alarm"
  cmp -s "$scratch/settings-before" "$settings" || fail "settings file changed: $(cat "$settings")"
}

shift 2
run_cases power_off_ends_the_session countdown_rings_until_switched_off power_off_without_sound \
  started_from_another_directory help_in_the_language_in_use -- "$@"
