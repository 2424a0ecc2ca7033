#!/usr/bin/env bash
# End-to-end languages under Wine: the timer started under an English or a German display language
# speaks it in its main window and its settings window (read from outside by the screen-reader probe;
# the tray menu's captions are checked in process, Wine gives no reading of an open popup menu), found by its window classes whatever its titles say; the settings window's
# choice changes the language at once. Each case in a throw-away prefix whose Wine takes its display
# language from LC_MESSAGES.
# Usage (through tools/wine-harness.sh): language_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3
main_window="class:$kMainWindowClass"
settings_class="class:$kSettingsWindowClass"

start_in() {
  export LC_MESSAGES=$1
  new_prefix
  start_timer
}

# speaks LANGUAGE WINDOW KEY...: a screen reader finds the language's texts for the keys in the window.
speaks() {
  local language=$1 window=$2 tree key
  shift 2
  tree=$(wine "$a11y" tree "$window" | tr -d '\r')
  for key in "$@"; do
    [[ $tree == *"$(text "$language" "$key")"* ]] || fail "[$language] $window lacks $key '$(text "$language" "$key")': $tree"
  done
}

open_settings_window() {
  wine "$probe" post "$main_window" "$kTrayMessage" 1 516
  wine "$probe" menu-first "$patience" || fail "no menu"
  wait_for shown "$settings_class" || fail "no settings window"
}

case_english_display_language() {
  start_in en_US.UTF-8
  speaks en "$main_window" main.reader.more main.reader.start main.reader.minimize
  open_settings_window
  speaks en "$settings_class" settings.other.autorun
}

case_german_display_language() {
  start_in de_DE.UTF-8
  speaks de "$main_window" main.reader.more main.reader.start main.reader.minimize
  open_settings_window
  speaks de "$settings_class" settings.other.autorun
}

language_written() { tr -d '\r' <"$settings" 2>/dev/null | grep -qx "Language=$1"; }

# The settings window's choice: the first entry follows Windows, then the languages in the timer's
# order (ru, en, ...).
case_the_settings_choice_changes_the_language_at_once() {
  start_in ru_RU.UTF-8
  speaks ru "$main_window" main.reader.more
  open_settings_window
  wine "$probe" combo "$settings_class" 2 || fail "no language list"
  wait_for language_written en || fail "the choice was not written: $(cat "$settings")"
  speaks en "$main_window" main.reader.more main.reader.start
  speaks en "$settings_class" settings.other.autorun
  wine "$probe" combo "$settings_class" 0 || fail "no language list"
  wait_for language_written "" || fail "Windows' language not written as empty: $(cat "$settings")"
  speaks ru "$main_window" main.reader.more
  speaks ru "$settings_class" settings.other.autorun
}

# Every language through the settings window's list, each group folded out: a screen reader hears the
# language's own words, and the screen is kept in build/language-screenshots/settings-CODE.png.
case_every_language_in_the_settings_window() {
  local shots row=1 language tab
  shots="$(cd "$dist/.." && pwd)/language-screenshots"
  mkdir -p "$shots"
  start_in ru_RU.UTF-8
  open_settings_window
  for tab in "13 166" "13 115" "627 117" "627 163"; do wine "$probe" click-at "$settings_class" $tab; done
  for language in $(awk -F'"' '/kLanguages\[\]/,/;/ { for (i = 2; i <= NF; i += 2) print $i }' \
    "$(dirname "$0")/../texts/Languages.h"); do
    wine "$probe" combo "$settings_class" $row || fail "no language list"
    row=$((row + 1))
    speaks "$language" "$settings_class" settings.other.autorun settings.powerOff.box settings.alpha.box
    import -window root -display "$DISPLAY" "$shots/settings-$language.png"
  done
  [ "$row" = 11 ] || fail "not every language was listed: $((row - 1))"
}

shift 3
run_cases english_display_language german_display_language the_settings_choice_changes_the_language_at_once \
  every_language_in_the_settings_window -- "$@"
