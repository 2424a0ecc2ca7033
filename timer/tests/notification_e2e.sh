#!/usr/bin/env bash
# End-to-end notification under Wine, seen from outside as the shell's balloon over the tray icon: it
# comes when a warning before an end action appears (the main window stays hidden) and when the time is
# up, and not when the settings file turns it off. A screenshot of the balloon stays in
# build/notification-screenshots. Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): notification_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
shots="$(cd "$dist/.." && pwd)/notification-screenshots"
mkdir -p "$shots"
main="class:$kMainWindowClass"

# An action that never comes in the test: a program that is not there, its warning nearly a minute long.
warned_settings() {
  printf '[Misc]\r\nShutDown=1\r\nEndAction=program\r\nEndProgram=C:\\none.exe\r\nWarningSeconds=55\r\n%b' \
    "${1:-}" >"$settings"
}
quit() {
  (cd "$program" && timeout 60 wine Timer.exe stop) >/dev/null 2>&1
  wine "$probe" post "$main" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience"
  wait_exit || fail "the exit item did not end the program"
}

case_a_warning_is_told_in_the_tray_and_the_window_stays_hidden() {
  new_prefix
  warned_settings
  start_timer 1m
  wine "$probe" send "$main" 16 0 0 >/dev/null  # hidden, as the user left it
  wine "$probe" balloon "$patience" >/dev/null || fail "no balloon when the warning appeared"
  import -window root -display "$DISPLAY" "$shots/warning-balloon.png" 2>/dev/null
  [[ $(info "$main") == *" visible=0 "* ]] || fail "the balloon showed the window: $(info "$main")"
  quit
}

case_no_balloon_when_the_settings_turn_it_off() {
  new_prefix
  warned_settings 'Notification=0\r\n'
  start_timer 1m
  wine "$probe" wait "class:TimerLumevaWarning" "$patience" || fail "no warning"
  wine "$probe" balloon 8 >/dev/null && fail "a balloon came though the settings turn it off"
  quit
}

case_the_time_up_is_told_in_the_tray() {
  new_prefix
  start_timer 1m
  wine "$probe" balloon $((60 + patience)) >/dev/null || fail "no balloon when the time was up"
  import -window root -display "$DISPLAY" "$shots/time-up-balloon.png" 2>/dev/null
  quit
}

shift 2
run_cases a_warning_is_told_in_the_tray_and_the_window_stays_hidden no_balloon_when_the_settings_turn_it_off \
  the_time_up_is_told_in_the_tray -- "$@"
