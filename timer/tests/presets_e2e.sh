#!/usr/bin/env bash
# End-to-end presets and recent times under Wine, from outside as a user meets them: a preset typed
# into the settings window's presets group starts from the tray menu's start submenu; the times started
# are offered there again after a restart of the timer; the command line starts a preset by its name,
# and a broken one (written by hand) is refused with what is wrong with it. The presets group's screenshot
# stays in build/presets-screenshots. Each case in a throw-away prefix. Usage (through tools/wine-harness.sh): presets_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3
shots="$(cd "$dist/.." && pwd)/presets-screenshots"
mkdir -p "$shots"

# The tray menu's items from its top: Down to the start submenu (the fourth item, after settings,
# restore and the grey hide), Right into it; then the keys given, and Enter.
start_submenu() {
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-keys "$patience" Down Down Down Down Right "$@" Enter || fail "no menu"
}
settings_line() { tr -d '\r' <"$settings" | grep -a "^$1" ; }

case_a_preset_typed_in_the_settings_window_starts_from_the_tray_and_its_time_comes_back_after_a_restart() {
  new_prefix
  start_timer
  open_settings
  in_settings 12 50                       # the presets group's tab
  in_settings 150 25                      # its name field
  wine "$probe" type "$settings_window" "Tea"
  wine "$probe" keys "$settings_window" Tab
  wine "$probe" type "$settings_window" "3m"
  wine "$probe" keys "$settings_window" Tab Enter  # to the add button, and press it
  wait_for settings_line Tea= >/dev/null
  [ "$(settings_line Tea=)" = "Tea=3m" ] || fail "the preset was not written: $(tr -d '\r' <"$settings")"
  import -window root -display "$DISPLAY" "$shots/presets-group.png" 2>/dev/null

  start_submenu                           # the first item: the preset
  counts_from "00:02"
  [ "$(settings_line RecentTimes=)" = "RecentTimes=3m" ] || fail "not remembered: $(settings_line RecentTimes=)"
  (cd "$program" && timeout 60 wine Timer.exe 2m) >/dev/null 2>&1 || fail "the second start was refused"
  counts_from "00:01"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience" || fail "no menu"
  wait_exit || fail "the exit item did not end the program"
  [ "$(settings_line RecentTimes=)" = "RecentTimes=2m 3m" ] || fail "recent: $(settings_line RecentTimes=)"

  start_timer
  start_submenu Down                      # past the preset and the separator: the newest time, 2m
  counts_from "00:01"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience"
  wait_exit || fail "the exit item did not end the program"
}

case_the_command_line_starts_a_preset_by_name_and_refuses_a_broken_one_with_its_fault() {
  new_prefix
  printf '[Presets]\r\nTea=3m\r\nBroken=24:00\r\n' >"$settings"
  cp "$settings" "$scratch/settings-before"
  start_timer tea
  counts_from "00:02"
  local box code
  (cd "$program" && timeout 60 wine Timer.exe Broken) >/dev/null 2>&1 &
  local second=$!
  box=$(wine "$probe" dialog "$patience" OK | tr -d '\r')
  wait "$second"
  code=$?
  [ "$code" -eq 2 ] || fail "exit code $code"
  [[ $box == *"«Broken»"*"«24:00»"* ]] || fail "the box does not name the preset and its fault: $box"
  counts_from "00:02"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience"
  wait_exit || fail "the exit item did not end the program"
}

shift 3
run_cases a_preset_typed_in_the_settings_window_starts_from_the_tray_and_its_time_comes_back_after_a_restart \
  the_command_line_starts_a_preset_by_name_and_refuses_a_broken_one_with_its_fault -- "$@"
