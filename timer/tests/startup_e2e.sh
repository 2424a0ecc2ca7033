#!/usr/bin/env bash
# End-to-end start-up of Timer.exe under Wine, each case in a throw-away copy of the harness's prefix
# with a copy of the distribution folder as the program folder and working directory.
# Usage (through tools/wine-harness.sh): startup_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/../../tools/throwaway-prefix.sh"

dist=$1
probe=$2
shift 2
base_prefix=$WINEPREFIX
scratch=$(mktemp -d "$(dirname "$base_prefix")/timer-e2e.XXXXXX")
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

# new_prefix [none]: a fresh prefix with the distribution folder at C:\Timer; "none" removes the sound device.
new_prefix() {
  end_prefix
  export WINEPREFIX="$scratch/prefix"
  copy_prefix "$base_prefix" "$WINEPREFIX"
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "$([ "${1:-}" = none ] || echo alsa)" /f >/dev/null 2>&1
  program="$WINEPREFIX/drive_c/Timer"
  settings="$WINEPREFIX/drive_c/windows/ORV.ini"
  rm -f "$settings"
  mkdir -p "$program"
  cp -a "$dist/." "$program/"
}

start_timer() {
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
}

alive() { kill -0 "$timer_pid" 2>/dev/null; }

wait_exit() {
  for _ in $(seq 100); do alive || return 0; sleep 0.1; done
  return 1
}

case_hidden_and_idle() {
  new_prefix
  start_timer
  wine "$probe" wait "$title" 30 || fail "no main window"
  sleep 2
  local info
  info=$(wine "$probe" info "$title" | tr -d '\r')
  [[ $info == *" visible=0 "* ]] || fail "main window shown at start: $info"
  [[ $info == *client=191x124* ]] || fail "not the default picture's size: $info"
  [[ $info == *topmost=1* ]] || fail "not always on top: $info"
  alive || fail "the timer ended"
  [ -e "$settings" ] && fail "settings file written with a sound device: $(cat "$settings")"
}

case_no_sound_device() {
  new_prefix none
  start_timer
  wine "$probe" wait "$title" 30 || fail "no main window"
  sleep 1
  tr -d '\r' <"$settings" 2>/dev/null | grep -qx 'ShutDown=1' || fail "no Misc ShutDown=1: $(cat "$settings" 2>&1)"
  tr -d '\r' <"$settings" 2>/dev/null | grep -qx '\[Misc\]' || fail "no section Misc"
  alive || fail "the timer ended"
}

case_missing_font() {
  new_prefix
  rm "$program/my.ttf"
  start_timer
  local box
  box=$(wine "$probe" dialog 20 | tr -d '\r')
  [[ $box == *"text:    Файл шрифта my.ttf не найден"* ]] || fail "no font message: $box"
  [[ $box == *"buttons: Прервать" ]] || fail "not a single Abort button: $box"
  local info
  info=$(wine "$probe" info "$title" | tr -d '\r')
  [[ $info == *" visible=0 "* ]] || fail "main window shown: $info"
  wine "$probe" dialog 5 Прервать >/dev/null || fail "could not press Abort"
  wait_exit || fail "the timer did not end after the message"
}

cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(hidden_and_idle no_sound_device missing_font)
for case_name in "${cases[@]}"; do
  before=$failures
  "case_$case_name"
  end_prefix
  [ $failures -eq $before ] && echo "ok [$case_name]"
done
[ $failures -eq 0 ]
