#!/usr/bin/env bash
# End-to-end faults of Timer.exe under Wine, one case per fault: a settings file or a program folder
# that may not be written, the alarm sound gone after start-up, an extraction folder left by a killed
# load, a skin whose entry names would climb out of its folder, settings files of garbage. In each the
# fault is reported where the program reports it, once, and the program goes on working. Each case in
# a throw-away prefix.
# Usage (through tools/wine-harness.sh): faults_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3

# What the program says, once a run, of a settings file that refuses a write.
unable=$(text ru settings.file.unwritable)
unable=${unable//\{1\}/C:\\windows\\$kSettingsFileName}

# The Winamp skin's controls (the skin a fresh start wears) and the settings window's, with each of its
# four groups unfolded (tab point, then the controls of the group).
m1=(179 84)
m2=(179 103)
alpha_tab=(10 150)
alpha_box=(14 177)
skins_tab=(10 100)
description_box=(95 102)
first_skin=(40 124)
power_tab=(630 100)
power_box=(249 12)
light_box=(249 29)
mode_tab=(630 150)
mode_box=(361 172)

# box SECONDS [PRESS]: the message box up now or within SECONDS (caption, texts, buttons); presses PRESS.
box() { wine "$probe" dialog "$@" | tr -d '\r'; }
no_box() {
  local seen
  seen=$(box "$1")
  [ -z "$seen" ] || fail "$2: $seen"
}

# Answers every message box that comes with OK while the process $1 runs (a click waits for the boxes
# its handler shows, however slowly they come on a busy machine), then until none has come for two
# seconds; prints the text of each.
answer_boxes() {
  local seen
  while kill -0 "$1" 2>/dev/null; do
    if seen=$(box 1 OK); then sed -n 's/^text: //p' <<<"$seen"; fi
  done
  while seen=$(box 2 OK); do sed -n 's/^text: //p' <<<"$seen"; done
}

# reports WHAT COUNT TEXT COMMAND...: runs COMMAND (a click: winprobe waits for the click's handler, and
# so for the boxes it shows) beside the script, answers the boxes that come, and fails unless they were
# COUNT boxes saying TEXT.
reports() {
  local what=$1 count=$2 text=$3 acting texts
  shift 3
  "$@" >/dev/null &
  acting=$!
  texts=$(answer_boxes "$acting")
  wait "$acting"
  local expected=""
  for _ in $(seq "$count"); do expected+="$text"$'\n'; done
  [ "$texts" = "${expected%$'\n'}" ] || fail "$what: $count x '$text' expected, seen: '${texts:-nothing}'"
}

# Both the restore and the hide of a tray double-click still work, and the menu's exit ends the program.
goes_on() {
  local icon_click=(send "$kApplicationTitle" "$kTrayMessage" 1 515) was=shown now=hidden
  hidden && was=hidden now=shown
  wine "$probe" "${icon_click[@]}" >/dev/null
  wait_for $now || fail "a double-click on the icon leaves the window $was: $(info)"
  wine "$probe" "${icon_click[@]}" >/dev/null
  wait_for $was || fail "a second double-click on the icon leaves the window $now: $(info)"
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience" || fail "no menu"
  wait_exit || fail "the exit item did not end the program"
}

# The operating system refuses to write the file (or to create in the folder) given by its Windows path;
# without that the case would prove nothing.
refuses_writes() {
  local windows_path=$1 unix_path=$2 before
  before=$(ls -l --time-style=full-iso "$unix_path"; cat "$unix_path" 2>/dev/null)
  wine cmd /c "echo refused>>\"$windows_path\"" >/dev/null 2>&1
  wine cmd /c "mkdir \"$windows_path\\refused\"" >/dev/null 2>&1
  [ "$before" = "$(ls -l --time-style=full-iso "$unix_path"; cat "$unix_path" 2>/dev/null)" ] &&
    [ ! -e "$unix_path/refused" ] && return 0
  fail "$windows_path could be written: the case proves nothing"
  return 1
}

case_settings_file_read_only() {
  new_prefix held
  printf '[Form]\r\nAlphaBlend=0\r\nSkin.ini=1\r\n[Misc]\r\nAsTimer=1\r\nShutDown=0\r\n' >"$settings"
  chmod 444 "$settings"
  cp "$settings" "$scratch/settings-before"
  refuses_writes "C:\\windows\\$kSettingsFileName" "$settings" || return
  start_timer
  no_box 2 "a message at start-up"
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null
  wait_for shown || fail "a double-click on the icon does not show the window: $(info)"
  # Every way the program writes the file, each a user's action: the first refusal is told, once a run,
  # and the others go on without a word.
  reports "power-off switch" 1 "$unable" wine "$probe" click "$kApplicationTitle" "${m1[@]}"
  reports "timer-mode switch" 0 "" wine "$probe" click "$kApplicationTitle" "${m2[@]}"
  reports "opening the settings window" 0 "" open_settings
  local group
  for group in alpha skins power mode; do
    local tab="${group}_tab[@]"
    in_settings "${!tab}"
  done
  reports "alpha blending box" 0 "" in_settings "${alpha_box[@]}"
  reports "skin description box" 0 "" in_settings "${description_box[@]}"
  reports "skin list" 0 "" in_settings "${first_skin[@]}"
  reports "power-off box" 0 "" in_settings "${power_box[@]}"
  reports "light power-off box" 0 "" in_settings "${light_box[@]}"
  reports "timer-mode box" 0 "" in_settings "${mode_box[@]}"
  reports "closing the settings window" 0 "" wine "$probe" send "$settings_window" 16 0 0
  wait_for hidden "$settings_window" || fail "the settings window did not close"
  cmp -s "$scratch/settings-before" "$settings" || fail "the settings file changed: $(cat "$settings")"
  goes_on
}

# `Timer.exe 25m` with a settings file that refuses every write (read-only, or a folder of its name):
# the count runs and the window shows it, the refusal is told once, and the program ends well.
case_count_with_settings_file_unwritable() {
  local fault seen code
  for fault in read-only folder; do
    new_prefix held
    if [ $fault = folder ]; then
      mkdir "$settings"
    else
      printf '[Misc]\r\nAsTimer=0\r\n' >"$settings"  # the alarm clock: the count changes the mode
      chmod 444 "$settings"
      refuses_writes "C:\\windows\\$kSettingsFileName" "$settings" || continue
    fi
    (cd "$program" && exec wine Timer.exe 25m) >/dev/null 2>&1 &
    timer_pid=$!
    seen=$(box "$patience" OK | sed -n 's/^text: //p')
    [ "$seen" = "$unable" ] || fail "$fault: '$unable' expected, seen: '${seen:-nothing}'"
    if ! alive; then
      wait "$timer_pid"
      code=$?
      fail "$fault: the timer ended at once with exit code $code"
      continue
    fi
    wait_for shown || fail "$fault: the window is not shown: $(info)"
    counts_from "00:24"
    no_box 2 "$fault: a second message"
    goes_on
    wait "$timer_pid"
    code=$?
    [ $code = 0 ] || fail "$fault: exit code $code"
    end_prefix
  done
}

case_program_folder_read_only() {
  new_prefix held
  start_timer
  no_box 2 "a message at start-up"
  local before
  before=$(info | sed 's/^hwnd=[^ ]* visible=. //')
  chmod 555 "$program"
  refuses_writes 'C:\Timer' "$program" || return
  # The settings window's first activation ticks the skin description box, which loads the skin again.
  local folder_text='Cannot create folder C:\Timer\tmp_'
  reports "opening the settings window" 1 "${folder_text}Winamp v2.xx.zip." open_settings
  in_settings "${skins_tab[@]}"
  reports "a skin chosen in the list" 1 "${folder_text}Classic v2002.08.19.zip." in_settings "${first_skin[@]}"
  [ "$(info | sed 's/^hwnd=[^ ]* visible=. //')" = "$before" ] || fail "the skin changed: $before / $(info)"
  wine "$probe" send "$settings_window" 16 0 0 >/dev/null
  goes_on
}

# The alarm set to 00:00 rings from the first tick, once a second, restoring the window each time.
rings_without_repeated_boxes() {
  wine "$probe" click "$kApplicationTitle" 163 31  # the switch
  wait_for sound_played || fail "no sound"
  no_box 5 "a message while ringing"
  shown || fail "the ringing window is not shown: $(info)"
  alive || fail "the timer ended"
}


case_sound_deleted_after_start() {
  new_sound_file
  new_prefix
  start_timer
  rm "$program/Sound.wav"
  rings_without_repeated_boxes
}

# Written over in place, as the player still has it open.
case_sound_replaced_after_start() {
  new_sound_file
  new_prefix
  start_timer
  printf 'RIFF, but not a sound at all\r\n' >"$program/Sound.wav"
  rings_without_repeated_boxes
}

# A load killed while extracting left the skin's files, the last one cut short. Every file asks whether
# to replace it; whatever the answer, the program goes on and the folder goes.
leftover_folder() {
  new_prefix
  local answer=$1 folder="$program/tmp_Winamp v2.xx.zip" seen asked=0
  mkdir "$folder"
  unzip -q -j "$program/Winamp v2.xx.zip" -d "$folder"
  truncate -s 100 "$folder/M2.bmp"
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  # Until the load has answered every question and taken its folder away.
  local end=$((SECONDS + 3 * patience))
  while [ $SECONDS -lt $end ]; do
    if ! seen=$(box 1); then
      [ -e "$folder" ] || break
      continue
    fi
    if [[ $seen == *"caption: File Exists Alert"* ]]; then
      [[ $seen == *"text: Replace existing file "*"?"* ]] || fail "not the overwrite question: $seen"
      asked=$((asked + 1))
      box 1 "$answer" >/dev/null || fail "no button $answer: $seen"
      sleep 0.3  # the press is posted: the box goes a moment later
    else
      box 1 Пропустить >/dev/null  # the skin's own warning, should the answer keep a file cut short
      sleep 0.3
    fi
  done
  [ "$asked" -gt 0 ] || fail "no overwrite question"
  started_up || fail "the start-up did not end"
  [ -e "$folder" ] && fail "the extraction folder is left: $(ls "$folder")"
  goes_on
}
case_leftover_extraction_folder_replaced() { leftover_folder '&Yes'; }
case_leftover_extraction_folder_kept() { leftover_folder '&No'; }

# A skin packed on Unix by Info-ZIP from read-only files: every entry carries the read-only attribute.
# The clean-up removes the files all the same: no folder stays, and no later start asks about them.
case_read_only_skin_archive() {
  new_prefix
  local files="$scratch/read-only skin" folder="$program/tmp_ReadOnly.zip" start
  mkdir "$files"
  unzip -q -j "$program/Mono.zip" -d "$files"
  chmod 0444 "$files"/*
  (cd "$files" && zip -q "$program/ReadOnly.zip" ./*)
  [[ $(zipinfo "$program/ReadOnly.zip") == *$'\n'-r--r--r--* ]] || {
    fail "the archive marks no file read-only: the case proves nothing"
    return
  }
  printf '[Form]\r\nSkin=ReadOnly.zip\r\n' >"$settings"
  for start in first second; do
    start_timer
    no_box 3 "$start start"
    [ -e "$folder" ] && fail "$start start: the extraction folder is left: $(ls "$folder")"
    goes_on
  done
}

# A skin whose entry names, marked UTF-8, are overlong forms of "." and "\": their bytes hold neither,
# decoded they would climb to the root of the drive and beside the program. The skin is refused with
# the standard error box naming the entry, nothing is written outside the scratch folder, and the
# program goes on.
case_hostile_skin_entry_names() {
  new_prefix
  python3 - "$program/Mono.zip" "$program/Hostile.zip" <<'EOF'
import sys, zipfile
dot, backslash = b"\xc0\xae", b"\xc1\x9c"
hostile = [dot * 2 + backslash + dot * 2 + backslash + b"escaped.txt", dot * 2 + backslash + b"beside.txt"]
# Python writes no ill-formed name: each is written as a placeholder of as many bytes, not ASCII so
# that it is marked UTF-8, and then put in place.
placeholders = [f"\u00e9{n}".ljust(len(name) - 1, "_").encode() for n, name in enumerate(hostile)]
with zipfile.ZipFile(sys.argv[1]) as skin, zipfile.ZipFile(sys.argv[2], "w") as out:
    for info in skin.infolist():
        out.writestr(info, skin.read(info))
    for placeholder in placeholders:
        out.writestr(placeholder.decode(), "written outside the scratch folder")
with open(sys.argv[2], "rb") as archive:
    data = archive.read()
for placeholder, name in zip(placeholders, hostile):
    assert data.count(placeholder) == 2  # the local and the central header
    data = data.replace(placeholder, name)
with open(sys.argv[2], "wb") as archive:
    archive.write(data)
EOF
  printf '[Form]\r\nSkin=Hostile.zip\r\n' >"$settings"
  # The refusal comes during the start-up, which ends once it is answered.
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  local seen escaped
  seen=$(box "$patience" OK)
  [[ $seen == *"caption: $kApplicationTitle"*"text: Zip entry \""*"escaped.txt\" has a name that cannot be a file name."* ]] ||
    fail "not the refusal: ${seen:-no box}"
  escaped=$(find "$WINEPREFIX/drive_c" -name escaped.txt -o -name beside.txt)
  [ -z "$escaped" ] || fail "written outside the scratch folder: $escaped"
  started_up || fail "the start-up did not end after the refusal"
  [ -e "$program/tmp_Hostile.zip" ] && fail "the scratch folder is left: $(ls "$program/tmp_Hostile.zip")"
  goes_on
}

# The tray's exit item while a large skin loads, after another load was asked for: the program ends at
# once, without a message, and takes the extraction folder with it. A file left in the folder holds the
# load half way at its overwrite question, whatever the machine's speed.
case_quit_during_a_load() {
  new_prefix
  local files="$scratch/large skin" folder="$program/tmp_Large.zip" last seen
  mkdir "$files"
  unzip -q -j "$program/Mono.zip" -d "$files"
  head -c 100M /dev/zero >"$scratch/large.bin"
  zip -q -j "$program/Large.zip" "$scratch/large.bin" "$files"/*  # the large file first
  last=$(cd "$files" && ls | tail -n 1)
  # The description off: the settings window's first activation leaves the skin alone.
  printf '[Form]\r\nSkin=Large.zip\r\nSkin.ini=0\r\n' >"$settings"
  start_timer
  [[ $(info) == *" client=280x64 "* ]] && [ ! -e "$folder" ] || fail "the large skin is not worn at start-up: $(info)"
  open_settings
  in_settings "${skins_tab[@]}"
  mkdir "$folder"
  printf 'left behind' >"$folder/$last"
  in_settings "${description_box[@]}" >/dev/null &  # ticked: the skin is loaded again
  seen=$(box "$patience")
  [[ $seen == *"text: Replace existing file $last?"* ]] || {
    fail "the load did not stop at its question: ${seen:-nothing}"
    return
  }
  [ -e "$folder/large.bin" ] || fail "the large file is not written before the question"
  in_settings "${description_box[@]}" >/dev/null  # unticked: another load is asked for
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience" || fail "no menu"
  wait_exit || fail "the program did not end: $(box 1)"
  [ -e "$folder" ] && fail "the extraction folder is left: $(ls "$folder")"
}

# garbage_settings WHAT: starts with the settings file made by the command that follows; the program wears
# its defaults (the default skin, hidden, no message) and goes on.
garbage_settings() {
  local what=$1
  shift
  new_prefix
  "$@" >"$settings"
  local started
  started=$(date +%s%N)
  # The start-up ends once the settings are read and the skin is loaded.
  start_timer
  echo "  start-up with $what: $((($(date +%s%N) - started) / 1000000)) ms to the default skin worn"
  no_box 2 "a message at start-up"
  [[ $(info) == *" visible=0 "*"client=191x124 "* ]] || fail "not the defaults: $(info)"
  goes_on
}
random_bytes() { python3 -c 'import random, sys; sys.stdout.buffer.write(random.Random(14).randbytes(10 << 20))'; }
sections() { python3 -c 'import sys; sys.stdout.write("".join(f"[Section {i}]\r\nKey=value {i}\r\n" for i in range(100000)))'; }
case_settings_file_of_random_bytes() { garbage_settings "10 MiB of random bytes" random_bytes; }
case_settings_file_of_100000_sections() { garbage_settings "100,000 sections" sections; }

shift 3
run_cases settings_file_read_only count_with_settings_file_unwritable program_folder_read_only sound_deleted_after_start \
  sound_replaced_after_start leftover_extraction_folder_replaced leftover_extraction_folder_kept \
  read_only_skin_archive hostile_skin_entry_names quit_during_a_load settings_file_of_random_bytes \
  settings_file_of_100000_sections -- "$@"
