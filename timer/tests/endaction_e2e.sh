#!/usr/bin/env bash
# End-to-end end actions under Wine, from outside as a user meets them: a timer set to start a program
# warns before the end without taking the focus from the window in use, a Cancel leaves the program
# unstarted, a timer let run starts it once in its own folder, Postpone moves the end, and "pause" and
# "resume" from the command line freeze and continue the count. Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): endaction_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe
#   startprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3
startprobe=$4
warning='class:TimerLumevaWarning'

# The program the action starts, in a folder of its own whose name has a blank; what it writes.
probe_folder='C:\Probe Folder'
written() { cat "$WINEPREFIX/drive_c/Probe Folder/out.txt" 2>/dev/null | tr -d '\r'; }
started_the_program() { [ -n "$(written)" ]; }

# A prefix whose settings start the probe program at the end, with a warning of $1 seconds.
new_prefix_with_action() {
  new_prefix
  mkdir -p "$WINEPREFIX/drive_c/Probe Folder"
  cp "$startprobe" "$WINEPREFIX/drive_c/Probe Folder/startprobe.exe"
  printf '[Misc]\r\nShutDown=1\r\nEndAction=program\r\nEndProgram=%s\\startprobe.exe\r\nEndProgramArguments=out.txt hello world\r\nWarningSeconds=%s\r\n' \
    "$probe_folder" "$1" >"$settings"
}

second_start() { (cd "$program" && timeout 60 wine Timer.exe "$@") >/dev/null 2>&1; }

# A window the user types in, started after the timer's window so that it has the focus.
start_notepad() {
  wine notepad >/dev/null 2>&1 &
  wait_for notepad_has_the_focus || fail "notepad never had the focus: $(foreground)"
}
foreground() { wine "$probe" foreground x | tr -d '\r'; }
notepad_has_the_focus() { [[ $(foreground) == Notepad\|* ]]; }

warning_shown() { shown "$warning" 2>/dev/null; }
warning_gone() { ! warning_shown; }
# What the warning says, as a screen reader reads it (its client's name).
warning_text() { wine "$a11y" tree "$warning" | tr -d '\r' | awk -F'\t' '$1 == "0" { print $2 }'; }
seconds_of() { local h m s; IFS=: read -r h m s <<<"$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }

case_warning_keeps_the_focus_and_cancel_leaves_the_program_unstarted() {
  new_prefix_with_action 55
  start_timer 1m
  start_notepad
  wait_for warning_shown || { fail "no warning: $(info "$warning")"; return; }
  notepad_has_the_focus || fail "the warning took the focus: $(foreground)"
  [[ $(info "$warning") == *" topmost=1 "* ]] || fail "the warning is not on top: $(info "$warning")"
  local first
  first=$(warning_text)
  [[ $first == *"Программа будет запущена через"* ]] || fail "the warning does not say what comes: $first"
  # Typing goes on in the window in use: no key of it answers the warning.
  wine "$probe" input x Space Enter Escape N >/dev/null
  sleep 1.5
  warning_shown || fail "a key typed into notepad answered the warning"
  [ "$(warning_text)" != "$first" ] || fail "the warning does not count: $first"
  wine "$probe" button "$warning" "Отмена" || fail "no Cancel button"
  wait_for warning_gone || fail "the warning stays after Cancel"
  sleep 60
  [ -z "$(written)" ] || fail "the program was started after Cancel: $(written)"
  alive || fail "the timer ended"
}

case_let_run_the_program_starts_once_in_its_folder() {
  new_prefix_with_action 15
  start_timer 1m
  wait_for warning_shown || fail "no warning before the end"
  wait_for started_the_program
  [ "$(written)" = "$probe_folder|hello world" ] || { fail "the program's line: '$(written)'"; return; }
  warning_shown && fail "the warning stays after the action"
  sleep 5
  [ "$(written | wc -l)" -eq 1 ] || fail "the program was started $(written | wc -l) times"
  alive || fail "the timer ended"
}

case_postpone_moves_the_end() {
  new_prefix_with_action 55
  start_timer 1m
  wait_for warning_shown || { fail "no warning"; return; }
  local before after started=$SECONDS moved
  before=$(seconds_of "$(display)")
  wine "$probe" button "$warning" "Отложить на 5 мин" || fail "no Postpone button"
  wait_for warning_gone || fail "the warning stays after Postpone"
  after=$(seconds_of "$(display)")
  # Five minutes more, with the seconds that passed between the two readings given back (a busy
  # machine takes a few more over the readings themselves).
  moved=$((after - before + SECONDS - started))
  [ $moved -ge 298 ] && [ $moved -le 310 ] || fail "the end moved by $moved s, not five minutes"
  second_start stop
}

case_pause_and_resume_from_the_command_line() {
  new_prefix
  start_timer 1m
  second_start pause
  local paused later resumed
  paused=$(display)
  sleep 3
  later=$(display)
  [ "$later" = "$paused" ] || fail "the paused count moved: $paused -> $later"
  second_start resume
  sleep 3
  resumed=$(display)
  [ "$(seconds_of "$resumed")" -lt "$(seconds_of "$paused")" ] || fail "the resumed count stands: $paused -> $resumed"
  second_start stop
}

shift 4
run_cases warning_keeps_the_focus_and_cancel_leaves_the_program_unstarted \
  let_run_the_program_starts_once_in_its_folder postpone_moves_the_end \
  pause_and_resume_from_the_command_line -- "$@"
