#!/usr/bin/env bash
# End-to-end screen reading of Timer.exe under Wine: a11yprobe, a program that is not the timer, reads
# the main window and the settings window as a screen reader does (MSAA through COM) and listens to the
# window's events. Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): accessibility_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3

# The main window's children in reading order, by child id.
hours=1 minutes=2 up=3 down=4 switch=5 time=6 power_off=7 timer_mode=8 help=9 menu=10 minimize=11

start_and_show() {
  start_timer
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null  # a double-click on the tray icon
  wait_for shown || fail "a double-click on the icon did not show the window"
}

tree() { wine "$a11y" tree "${1:-$kApplicationTitle}" | tr -d '\r'; }
# field TREE ID COLUMN: one column of a child's line (2 name, 3 role, 4 states, 5 value, 6 place).
field() { awk -F'\t' -v id="$2" -v c="$3" '$1 == id { print $c }' <<<"$1"; }
has_state() { [[ "+$(field "$1" "$2" 4)+" == *"+$3+"* ]]; }

slider_shown() { [[ $(tree "$settings_window" | awk -F'\t' '$3 == "slider" { print $4 }') != *invisible* ]]; }

# Every shown child lies inside the window's client area.
inside_window() {
  local tree=$1 x y w h id
  IFS=, read -r x y w h < <(field "$tree" window 2)
  for id in $(seq 11); do
    has_state "$tree" "$id" invisible && continue
    local cx cy cw ch
    IFS=, read -r cx cy cw ch < <(field "$tree" "$id" 6)
    [ "$cx" -ge "$x" ] && [ "$cy" -ge "$y" ] && [ $((cx + cw)) -le $((x + w)) ] && [ $((cy + ch)) -le $((y + h)) ] ||
      fail "child $id at $cx,$cy ${cw}x$ch lies outside the window $x,$y ${w}x$h"
  done
}

case_children_in_reading_order() {
  new_prefix
  start_and_show
  local t
  t=$(tree)
  echo "$t"
  [ "$(awk -F'\t' '$1 ~ /^[0-9]+$/ && $1 > 0' <<<"$t" | wc -l)" -eq 11 ] || fail "not eleven children"
  local expected=(
    "$hours Часы spinbutton" "$minutes Минуты spinbutton" "$up Больше pushbutton" "$down Меньше pushbutton"
    "$switch Пуск checkbutton" "$time Время statictext" "$power_off Выключение компьютера checkbutton"
    "$timer_mode Режим таймера checkbutton" "$help Справка pushbutton" "$menu Меню pushbutton"
    "$minimize Свернуть pushbutton")
  local row id name role
  for row in "${expected[@]}"; do
    id=${row%% *} role=${row##* } name=${row#* } name=${name% *}
    [ "$(field "$t" "$id" 2)" = "$name" ] || fail "child $id is '$(field "$t" "$id" 2)', not '$name'"
    [ "$(field "$t" "$id" 3)" = "$role" ] || fail "child $id is a $(field "$t" "$id" 3), not a $role"
  done
  [ "$(field "$t" $hours 5)" = 00 ] && [ "$(field "$t" $minutes 5)" = 00 ] || fail "the set time is not 00 00"
  has_state "$t" $minutes selected || fail "the minutes are not the selected field at start"
  has_state "$t" $hours selected && fail "the hours are selected at start"
  has_state "$t" $switch checked && fail "the switch is on at start"
  [[ $(field "$t" $time 5) =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "the time shown is '$(field "$t" $time 5)'"
  [ "$(field "$t" $switch 8)" = "Включить" ] || fail "the switch's action is '$(field "$t" $switch 8)'"
  inside_window "$t"
}

case_click_and_keys_move_focus_and_values() {
  new_prefix
  start_and_show
  # Ten seconds of events: the time shown changes every second too.
  wine "$a11y" events "$kApplicationTitle" 10 1000 focus value >"$scratch/events.txt" &
  local listener=$!
  wait_for grep -q listening "$scratch/events.txt"
  wine "$probe" keys "$kApplicationTitle" Left Up  # the hours, then a step
  wine "$probe" click "$kApplicationTitle" 133 30  # Up, clicked: the hours step again
  wait "$listener"
  sed -i 's/\r$//' "$scratch/events.txt"
  cat "$scratch/events.txt"
  grep -qx "value $time" "$scratch/events.txt" || fail "the time shown changed without a value change event"
  grep -qx "focus $hours" "$scratch/events.txt" || fail "no focus on the hours"
  [ "$(grep -cx "value $hours" "$scratch/events.txt")" -eq 2 ] || fail "not two value changes of the hours"
  grep -qx "value $minutes" "$scratch/events.txt" && fail "a value change of the minutes"
  local t
  t=$(tree)
  [ "$(field "$t" $hours 5)" = 02 ] || fail "the hours read '$(field "$t" $hours 5)' after a key and a click"
  [ "$(field "$t" $minutes 5)" = 00 ] || fail "the minutes read '$(field "$t" $minutes 5)'"
  has_state "$t" $hours selected && has_state "$t" $hours focused || fail "the hours are not selected and focused"
  has_state "$t" $minutes selected && fail "the minutes are still selected"
}

case_switch_action_starts_the_countdown() {
  new_prefix
  start_and_show
  wine "$probe" keys "$kApplicationTitle" Up  # minutes 01
  local started=$SECONDS t
  wine "$a11y" action "$kApplicationTitle" $switch || fail "the switch took no action"
  wait_for switch_on || fail "the switch is not on after its action"
  # The display shows the count from the first tick, up to a second after the switch.
  wait_for counting  # otherwise the check below says what it shows
  t=$(tree)
  [ "$(field "$t" $switch 8)" = "Выключить" ] || fail "the switch's action is '$(field "$t" $switch 8)'"
  # Counting down from the minute: at most the seconds since the action (and one of rounding) gone.
  local shown_time=$(field "$t" $time 5)
  [[ $shown_time == 00:01:00 ]] ||
    [[ $shown_time == 00:00:[0-5][0-9] && $((10#${shown_time:6})) -ge $((59 - (SECONDS - started))) ]] ||
    fail "the countdown shows '$shown_time' $((SECONDS - started)) s after the start"
}
switch_on() { has_state "$(tree)" $switch checked; }
counting() { [[ $(field "$(tree)" $time 5) == 00:0[01]:* ]]; }

case_alert_once_when_it_rings() {
  new_prefix
  start_and_show
  wine "$a11y" events "$kApplicationTitle" 12 2 alert >"$scratch/events.txt" &
  local listener=$!
  wait_for grep -q listening "$scratch/events.txt"
  wine "$a11y" action "$kApplicationTitle" $switch  # 00:00: rings at the first tick, and on once a second
  wait "$listener"
  sed -i 's/\r$//' "$scratch/events.txt"
  cat "$scratch/events.txt"
  [ "$(grep -c '^alert ' "$scratch/events.txt")" -eq 1 ] || fail "not one alert: $(cat "$scratch/events.txt")"
  [ "$(field "$(tree)" 0 7)" = "Время вышло" ] || fail "the ringing window does not say the time is up"
}

case_locations_follow_a_skin_change() {
  new_prefix
  start_and_show
  local before after
  before=$(tree)
  open_settings
  in_settings 10 100  # the skin tab
  in_settings 20 122  # the first skin of the list
  wait_for up_moved "$before" || fail "the step button did not move"
  after=$(tree)
  echo "$after"
  [ "$(field "$before" window 2)" != "$(field "$after" window 2)" ] || fail "the window did not change"
  inside_window "$after"
}
up_moved() { [ "$(field "$1" $up 6)" != "$(field "$(tree)" $up 6)" ]; }

case_settings_window() {
  new_prefix
  printf '[Form]\r\nAlphaBlendValue=200\r\n' >"$settings"
  start_and_show
  open_settings
  local t
  t=$(tree "$settings_window")
  echo "$t"
  local slider
  slider=$(awk -F'\t' '$3 == "slider"' <<<"$t")
  [ "$(cut -f2 <<<"$slider")" = "Степень прозрачности" ] || fail "the slider is named '$(cut -f2 <<<"$slider")'"
  [ "$(cut -f5 <<<"$slider")" = 200 ] || fail "the slider's value is '$(cut -f5 <<<"$slider")', not 200"
  local tab
  tab=$(awk -F'\t' '$2 == "Опции альфа смешивания" && $3 == "pushbutton"' <<<"$t")
  [[ $(cut -f4 <<<"$tab") == *collapsed* ]] || fail "the alpha tab is not a folded button: $tab"
  # Just after its first show: once in a full run its object was not yet to be had.
  wait_for wine "$a11y" action "$settings_window" "$(cut -f1 <<<"$tab")" || fail "the tab took no action"
  wait_for slider_shown || fail "the slider is not shown"
  t=$(tree "$settings_window")
  awk -F'\t' '$2 == "Опции альфа смешивания" && $3 == "grouping"' <<<"$t" | grep -q expanded ||
    fail "the alpha options are not an unfolded group"
  awk -F'\t' '$3 == "statictext" && $2 == "Выбор скина"' <<<"$t" | grep -q . || fail "no label 'Выбор скина'"
}

# The Winamp skin's hints are Russian in windows-1251, and its description declares that code page: a
# screen reader hears them right on a Windows whose ANSI code page is the Western 1252. Wine takes the
# ANSI code page from the character type locale, so the case sets it rather than trusting the host's.
case_hints_read_right_under_the_western_code_page() {
  local -x LC_ALL= LC_CTYPE=C.UTF-8
  new_prefix
  printf '[Form]\r\nSkin=Winamp v2.xx.zip\r\n' >"$settings"
  start_and_show
  local t row id hint
  t=$(tree)
  echo "$t"
  for row in "$hours Часы" "$up Больше" "$down Меньше" "$switch Пуск и стоп" "$help Справка" \
    "$power_off Выключить компьютер по окончании" "$timer_mode Таймер (нажата) или будильник" "$menu Меню таймера" \
    "$minimize Скрыть окно"; do
    id=${row%% *} hint=${row#* }
    [ "$(field "$t" "$id" 7)" = "$hint" ] || fail "child $id is described as '$(field "$t" "$id" 7)', not '$hint'"
  done
}

case_kept_object_after_the_window_is_gone() {
  new_prefix
  start_and_show
  wine "$a11y" hold "$kApplicationTitle" "$patience" >"$scratch/hold.txt" 2>&1 &
  local holder=$!
  wait_for grep -q holding "$scratch/hold.txt"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience" || fail "no menu"  # the exit item
  wait "$holder" || fail "a call on the kept object did not fail as disconnected: $(cat "$scratch/hold.txt")"
  cat "$scratch/hold.txt"
}

shift 3
run_cases children_in_reading_order click_and_keys_move_focus_and_values switch_action_starts_the_countdown \
  alert_once_when_it_rings locations_follow_a_skin_change settings_window kept_object_after_the_window_is_gone \
  hints_read_right_under_the_western_code_page -- "$@"
