#!/usr/bin/env bash
# End-to-end command line of Timer.exe under Wine: a countdown set by an argument rings without a click;
# a second start hands its request to the running timer (showing it, stopping it) and ends, leaving one
# window and one tray icon; beside a timer that does not answer it says so and ends, and only a timer
# that crashed leaves its place to the next start; bad arguments get a message box and a non-zero exit,
# and change nothing.
# Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): commandline_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

# A second start with the arguments, which must end by itself; its exit code is "second_exit".
second_start() {
  (cd "$program" && timeout 60 wine Timer.exe "$@") >/dev/null 2>&1
  second_exit=$?
}

windows() { wine "$probe" count "$kApplicationTitle" | tr -d '\r'; }
no_windows() { [ "$(windows)" -eq 0 ]; }

# Waits up to $1 seconds for the sound file to start growing; prints the seconds it took.
seconds_until_sound() {
  local start=$SECONDS
  while [ "$(sound_size)" -eq 0 ] && [ $((SECONDS - start)) -lt "$1" ]; do sleep 0.5; done
  echo $((SECONDS - start))
}

still_ringing() {
  local before
  before=$(sound_size)
  sleep 2
  [ "$(sound_size)" -gt "$before" ]
}

case_countdown_rings_without_a_click_and_stop_ends_it() {
  new_sound_file
  new_prefix
  start_timer 1m
  wait_for shown || fail "the window set from the command line is not shown: $(info)"
  grep -q 'AsTimer=1' "$settings" || fail "the mode was not written as the settings window writes it"
  local rang
  rang=$(seconds_until_sound 75)
  [ "$(sound_size)" -gt 0 ] || { fail "no sound within 75 s"; return; }
  [ "$rang" -ge 55 ] || fail "rang after $rang s, before the minute was up"
  still_ringing || fail "rang once only"
  second_start stop
  [ "$second_exit" -eq 0 ] || fail "the stop start ended with $second_exit"
  sleep 2
  still_ringing && fail "still ringing after stop"
  alive || fail "the running timer ended"
  [ "$(windows)" -eq 1 ] || fail "$(windows) main windows"
}

case_stop_before_the_end() {
  new_sound_file
  new_prefix
  start_timer 1m
  second_start -STOP
  [ "$second_exit" -eq 0 ] || fail "the stop start ended with $second_exit"
  [ "$(seconds_until_sound 70)" -ge 70 ] || fail "rang although stopped"
  alive || fail "the running timer ended"
}

case_second_start_shows_the_running_one() {
  new_sound_file
  new_prefix
  start_timer
  hidden || fail "the first start shows its window: $(info)"
  second_start
  [ "$second_exit" -eq 0 ] || fail "the second start ended with $second_exit"
  [ "$(windows)" -eq 1 ] || fail "$(windows) main windows after the second start"
  wine "$probe" tray "$kApplicationTitle" || fail "the running timer has no tray icon"
  wait_for shown || fail "the second start did not show the window: $(info)"
  alive || fail "the running timer ended"
}

# A timer stopped as a hung program is keeps its claim: a later start waits for it, then tells why it
# ends without becoming a second timer (exit code 4, as the README has it). Let go on, the running timer
# still takes requests; once it crashed, the next start is the timer.
case_a_start_beside_a_timer_that_does_not_answer_says_so() {
  new_sound_file
  new_prefix
  start_timer
  wine "$probe" suspend "$kApplicationTitle" || { fail "could not stop the running timer"; return; }
  (cd "$program" && exec timeout 90 wine Timer.exe 25m) >/dev/null 2>&1 &
  local pid=$! box code
  box=$(wine "$probe" dialog "$patience" | tr -d '\r')
  [ "$(windows)" -eq 1 ] || fail "$(windows) main windows beside the stopped timer"
  wine "$probe" dialog 1 OK >/dev/null
  wait $pid
  code=$?
  [[ $box == *"не отвечает"* ]] || fail "no box says that the running timer does not answer: $box"
  [ $code -eq 4 ] || fail "the start beside a stopped timer ended with $code"
  wine "$probe" resume "$kApplicationTitle" || fail "could not let the running timer go on"
  second_start exit
  [ "$second_exit" -eq 0 ] || fail "the exit start ended with $second_exit"
  wait_exit || fail "the timer let go on did not take the exit"
  start_timer
  kill -KILL "$timer_pid"
  wait "$timer_pid" 2>/dev/null
  wait_for no_windows || fail "the crashed timer's window stays"
  start_timer
  [ "$(windows)" -eq 1 ] || fail "$(windows) main windows after a start that followed a crash"
  second_start show
  [ "$second_exit" -eq 0 ] || fail "the timer after the crash did not take a hand-over: $second_exit"
}

# Each bad command line: the fault it is named for in the message box.
bad_arguments=(
  "0m|«0m»: отсчёт нулевой длины"
  "100h|«100h»: это дольше 99h59m"
  "24:00|«24:00»: часы будильника — от 0 до 23"
  "25|«25»: не указана единица"
  "25m please|Непонятное действие «please»"
  "--stop|Непонятное слово «--stop»"
)

# Starts Timer.exe with the bad arguments and checks the box and the exit code.
refused() {
  local arguments=$1 names=$2 box
  # shellcheck disable=SC2086
  (cd "$program" && exec timeout 60 wine Timer.exe $arguments) >/dev/null 2>&1 &
  local pid=$!
  box=$(wine "$probe" dialog "$patience" OK | tr -d '\r')
  wait $pid
  local code=$?
  [[ $box == *"$names"* ]] || fail "[$arguments] the box does not name the fault: $box"
  [[ $box == *"Timer.exe 1h30m"* ]] || fail "[$arguments] the box shows no usage: $box"
  [ $code -ne 0 ] && [ $code -ne 124 ] || fail "[$arguments] exit code $code"
}

case_bad_arguments_change_nothing() {
  new_sound_file
  new_prefix
  refused "7:60" "«7:60»: минуты — от 00 до 59"
  [ -e "$settings" ] && fail "a refused start without a running timer wrote the settings file"
  [ "$(windows)" -eq 0 ] || fail "a refused start left a window"
  start_timer 7:30
  wait_for shown || fail "the window set from the command line is not shown: $(info)"
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null  # hide it again: a double-click on the icon
  wait_for hidden || fail "a double-click on the icon did not hide the window: $(info)"
  cp "$settings" "$scratch/settings-before"
  local info_before
  info_before=$(info)
  for entry in "${bad_arguments[@]}"; do refused "${entry%%|*}" "${entry#*|}"; done
  cmp -s "$scratch/settings-before" "$settings" || fail "settings file changed: $(cat "$settings")"
  [ "$(info)" = "$info_before" ] || fail "the running timer's window changed: $info_before -> $(info)"
  [ "$(windows)" -eq 1 ] || fail "$(windows) main windows"
  alive || fail "the running timer ended"
}

shift 2
run_cases second_start_shows_the_running_one bad_arguments_change_nothing \
  countdown_rings_without_a_click_and_stop_ends_it stop_before_the_end \
  a_start_beside_a_timer_that_does_not_answer_says_so -- "$@"
