#!/usr/bin/env bash
# End-to-end tests of Versadil under Wine: each case in a throw-away copy of the harness's prefix, with a copy
# of the distribution folder, message boxes answered by press_box, files and registry checked afterwards.
# Usage (through tools/wine-harness.sh, which provides WINEPREFIX and DISPLAY):
#   e2e.sh DIST_DIR press_box.exe marker_timer.exe winprobe.exe [CASE...]
# PRODUCT_VERSION is the version the installed programs entry states.
set -uo pipefail
source "$(dirname "$0")/../../tools/e2e-lib.sh"

dist=$1
press_box=$2
marker_timer=$3
winprobe=$4
shift 4
e2e_start installer

# The distribution's files, from the installer's own table.
mapfile -t set_names < <(sed -n '/kDistributionFiles/,/};/p' "$(dirname "$0")/../Distribution.h" |
  grep -o '"[^"]*"' | tr -d '"')
uninstall_key="HKLM\\$kUninstallKey\\$kUninstallEntry"
run_once_key="HKLM\\$kRunOnceKey"
# The two Run keys the timer's autostart value may be in.
run_keys=("HKLM\\$kRunKey" "HKCU\\$kRunKey")
install_win='C:\Program Files\Timer'
install_box=$'text: Обратите внимание на папку C:\\Program Files\\Timer и на значок в System Tray  \nbuttons: OK'
settings_box="text: Удалить файл настройки программы C:\\windows\\$kSettingsFileName ?     "$'\nbuttons: Yes No'
pending_box=$'text: Полностью программа будет удалена после перезагрузки компьютера... или при следующем Log On в Windows NT   \nbuttons: OK'
# The install box in English, as the English table words it.
english_installed=$(awk -F' = ' '$1 == "installer.installed" { print $2 }' "$(dirname "$0")/../texts/tables/en.txt")
english_install_box="text: ${english_installed//\{1\}/$install_win}  "$'\nbuttons: OK'

ended() { ! kill -0 "$1" 2>/dev/null; }
# started FILE: the stand-in timer has written where it was started.
started() { [ -s "$1" ]; }
gone() { [ ! -e "$1" ]; }

in_set() {
  local name
  for name in "${set_names[@]}" "$kInstallerFile"; do [ "$name" = "$1" ] && return 0; done
  return 1
}

# Each case in a fresh prefix: a copy of the base one.
before_case() {
  fresh_prefix
  # The session lasts until the case ends it: a wineserver that went away between two steps of a busy
  # machine would make the next step a logon, which runs the RunOnce commands too early.
  wineserver -p
  C="$WINEPREFIX/drive_c"
  install_dir="$C/Program Files/Timer"
  dist_copy="$C/Dist Folder"
  local user
  user=$(ls "$C/users" | grep -v '^Public$' | head -n 1)
  temp_dir="$C/users/$user/Temp"
  temp_win="C:\\users\\$user\\Temp"
  # The shortcuts: all users' Start menu programs, in the timer's folder, and all users' desktop.
  start_menu="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/$kUninstallEntry"
  start_menu_win="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$kUninstallEntry"
  desktop_link="$C/users/Public/Desktop/$kUninstallEntry.lnk"
  # The first program of a new wineserver is the logon: it runs the RunOnce commands. Let it pass before
  # the case writes any.
  wine reg query 'HKLM\Software' >/dev/null 2>&1
  mkdir -p "$temp_dir"

  mkdir -p "$dist_copy"
  cp -a "$dist/." "$dist_copy/"
  # Whatever else the distribution folder holds must stay there.
  local name
  dist_others=()
  while IFS= read -r name; do
    in_set "$name" || dist_others+=("$name")
  done < <(ls -A "$dist_copy")
  for name in "${set_names[@]}"; do printf 'new %s' "$name" >"$dist_copy/$name"; done
  cp "$marker_timer" "$dist_copy/Timer.exe"
}

# logon: ends the session and starts a new one, which runs and removes the RunOnce commands.
logon() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  timeout 60 wine wineboot >/dev/null 2>&1 || fail "the logon did not end"
}

# versadil CWD EXE [ARG...] [-- ANSWER...]: runs Versadil from CWD and answers its message boxes in order;
# the boxes' texts and buttons land in the array boxes.
versadil() {
  local cwd=$1 exe=$2
  shift 2
  local args=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do args+=("$1") && shift; done
  [ $# -gt 0 ] && shift
  (cd "$cwd" && exec wine "$exe" "${args[@]}") >/dev/null 2>&1 &
  finish_with_answers $! "$@"
}

# quietly CWD EXE [ARG...]: runs Versadil as versadil does, with no box to answer, while winprobe watches
# for any window that appears; the windows seen land in the array appeared.
quietly() {
  local seen="$scratch/appeared"
  wine "$winprobe" appearing 8 >"$seen" 2>/dev/null &
  local watcher=$!
  wait_for grep -q watching "$seen"
  versadil "$@"
  wait "$watcher"
  # Wine draws the notification area as a window of its own, which shows with the installed timer's icon:
  # the timer's, not the installer's.
  mapfile -t appeared < <(tr -d '\r' <"$seen" | grep -v -e '^watching$' -e '^__winex11_standalone_tray|')
}

expect_quiet() {
  [ "$versadil_rc" = 0 ] || fail "the quiet run ended with exit code $versadil_rc, expected 0"
  [ ${#appeared[@]} -eq 0 ] || fail "windows appeared during the quiet run: ${appeared[*]}"
}

finish_with_answers() {
  local pid=$1
  shift
  boxes=()
  local answer out
  for answer in "$@"; do
    if ! out=$(wine "$press_box" "$answer" "$patience" 2>&1); then
      fail "no message box to answer '$answer': $out"
      break
    fi
    boxes+=("$(tr -d '\r' <<<"$out")")
  done
  if ! wait_for ended "$pid"; then
    fail "Versadil did not end (a message box left open?)"
    wineserver -k 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  versadil_rc=$?
}

expect_boxes() {
  [ "${#boxes[@]}" -eq $# ] || fail "expected $# message boxes, got ${#boxes[@]}"
  local i=0 expected
  for expected in "$@"; do
    [ "${boxes[$i]:-}" = "$expected" ] || fail "message box $((i + 1)): got '${boxes[$i]:-}', expected '$expected'"
    i=$((i + 1))
  done
}

# reg_value KEY NAME [TYPE]: the value's data, when it has the type (REG_SZ unless said); fails when absent.
reg_value() {
  local out type=${3:-REG_SZ}
  out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
  local line
  line=$(grep -F "    $2    $type    " <<<"$out") || return 1
  echo "${line#*    $type    }"
}

# expect_value KEY NAME DATA [TYPE]
expect_value() {
  local data
  data=$(reg_value "$1" "$2" "${4:-REG_SZ}") || {
    fail "registry value '$2' of type ${4:-REG_SZ} missing under $1"
    return
  }
  [ "$data" = "$3" ] || fail "registry value '$2' under $1 is '$data', expected '$3'"
}

# The installed programs entry, every value with its type; the size is the installed files' in KiB,
# rounded up.
expect_entry() {
  local bytes=0 name
  for name in "${set_names[@]}" "$kInstallerFile"; do
    bytes=$((bytes + $(stat -c %s "$install_dir/$name" 2>/dev/null || echo 0)))
  done
  expect_value "$uninstall_key" DisplayName "$kUninstallEntry"
  expect_value "$uninstall_key" UninstallString "\"$install_win\\$kInstallerFile\" -Uninstall"
  expect_value "$uninstall_key" QuietUninstallString "\"$install_win\\$kInstallerFile\" -Uninstall -Quiet"
  expect_value "$uninstall_key" DisplayIcon "$install_win\\Timer.exe,0"
  expect_value "$uninstall_key" DisplayVersion "$PRODUCT_VERSION"
  expect_value "$uninstall_key" Publisher Lumeva
  expect_value "$uninstall_key" InstallLocation "$install_win"
  expect_value "$uninstall_key" EstimatedSize "$(printf '0x%x' $(((bytes + 1023) / 1024)))" REG_DWORD
  expect_value "$uninstall_key" NoModify 0x1 REG_DWORD
  expect_value "$uninstall_key" NoRepair 0x1 REG_DWORD
}

# The Start menu's shortcuts, and the desktop's when asked for.
expect_shortcuts() {
  expect_listing "$start_menu" "$kUninstallEntry.lnk" ReadMe.lnk
  if [ "${1:-}" = desktop ]; then expect_file "$desktop_link"; else expect_no_file "$desktop_link"; fi
}

expect_no_shortcuts() {
  expect_no_file "$start_menu"
  expect_no_file "$desktop_link"
}

expect_no_value() { reg_value "$1" "$2" >/dev/null && fail "registry value '$2' still under $1"; }
expect_no_key() { wine reg query "$1" >/dev/null 2>&1 && fail "registry key $1 still there"; }
expect_file() { [ -f "$1" ] || fail "missing file $1"; }
expect_no_file() { [ ! -e "$1" ] || fail "file $1 still there"; }
expect_same() { cmp -s "$1" "$2" || fail "$2 differs from $1"; }

# expect_listing DIR NAME...: DIR holds exactly these names.
expect_listing() {
  local dir=$1
  shift
  local actual expected
  actual=$(ls -A "$dir" 2>/dev/null | sort)
  expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
  [ "$actual" = "$expected" ] || fail "$dir holds [$(echo $actual)], expected [$(echo $expected)]"
}

# The second stage registered for the next logon, machine-wide: a copy of the uninstaller in a folder of its
# own under the Windows folder's Temp, named with 16 random hexadecimal digits. staged_dir becomes that
# folder.
expect_second_stage() {
  local command pattern='^"C:\\windows\\Temp\\(Versadil-[0-9a-f]{16})\\Versadil\.exe" -Uninstall -SecondStage$'
  staged_dir=""
  command=$(reg_value "$run_once_key" "$kInstallerFile") || {
    fail "no RunOnce value for the second stage"
    return
  }
  [[ "$command" =~ $pattern ]] || {
    fail "the RunOnce command is '$command'"
    return
  }
  staged_dir="$(echo "$C"/windows/[Tt]emp)/${BASH_REMATCH[1]}"
  expect_listing "$staged_dir" "$kInstallerFile"
  expect_same "$dist_copy/$kInstallerFile" "$staged_dir/$kInstallerFile"
}

install_plain() {
  versadil "$dist_copy" "$kInstallerFile" -Install -- ok
  expect_boxes "$install_box"
}

# `wine reg` now and then fails to start while the previous step's programs are still ending: asked
# again, it sets the value.
add_value() {
  local attempt
  for attempt in 1 2 3; do
    wine reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1 && return
    sleep 1
  done
  fail "cannot set up $2 under $1"
}

case_install_over_old_and_pending_removal() {
  mkdir -p "$install_dir"
  for name in "${set_names[@]}" "$kInstallerFile"; do printf 'old %s' "$name" >"$install_dir/$name"; done
  printf 'stale copy' >"$temp_dir/$kInstallerFile"
  add_value "$run_once_key" "$kInstallerFile" "\"$temp_win\\$kInstallerFile\" -Uninstall"
  add_value 'HKLM\Software' "$kInstallerFile" "$install_win"
  rm -f "$C/timer-started.txt"

  install_plain
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
  for name in "${set_names[@]}"; do
    [ "$name" = Timer.exe ] && continue
    [ "$(cat "$install_dir/$name" 2>/dev/null)" = "new $name" ] || fail "$name is not the distribution's file"
  done
  expect_same "$marker_timer" "$install_dir/Timer.exe"
  expect_same "$dist_copy/$kInstallerFile" "$install_dir/$kInstallerFile"
  expect_listing "$dist_copy" "${set_names[@]}" "$kInstallerFile" "${dist_others[@]}"
  expect_entry
  expect_shortcuts
  expect_no_file "$temp_dir/$kInstallerFile"
  expect_no_value "$run_once_key" "$kInstallerFile"
  expect_no_value 'HKLM\Software' "$kInstallerFile"
  wait_for started "$C/timer-started.txt"
  [ "$(tr -d '\r' <"$C/timer-started.txt" 2>/dev/null)" = $'C:\\Program Files\\Timer\\Timer.exe\nC:\\Program Files\\Timer' ] ||
    fail "the timer was not started from the install folder: $(cat "$C/timer-started.txt" 2>&1)"
}

# The timer's autostart value in both Run keys: machine-wide, and the current user's, where the timer writes
# it when the machine-wide key is closed to it. An uninstall must leave it in neither.
add_autorun_values() {
  local key
  for key in "${run_keys[@]}"; do add_value "$key" "$kAutorunValue" "$install_win\\Timer.exe"; done
}

expect_no_autorun_values() {
  local key
  for key in "${run_keys[@]}"; do expect_no_value "$key" "$kAutorunValue"; done
}

# first_stage ANSWER: installs, then runs the uninstaller from the install folder, with a settings file and
# the autostart values in place, and checks the pending removal.
first_stage() {
  install_plain
  uninstall_first_stage "$@"
}

# uninstall_first_stage ANSWER: first_stage after its install.
uninstall_first_stage() {
  printf '[Misc]\n' >"$C/windows/$kSettingsFileName"
  add_autorun_values
  versadil "$C" "$install_win\\$kInstallerFile" -Uninstall -- "$1" ok
  expect_boxes "$settings_box" "$pending_box"
  expect_listing "$install_dir" "$kInstallerFile" ${2:+"$2"}
  expect_no_key "$uninstall_key"
  expect_no_autorun_values
  expect_no_shortcuts
  expect_second_stage
  expect_value 'HKLM\Software' "$kInstallerFile" "$install_win"
}

# The autostart value comes back before the logon, so the second stage must remove it too.
second_stage_at_logon() {
  add_autorun_values
  logon
  expect_no_key "$uninstall_key"
  expect_no_autorun_values
  expect_no_value "$run_once_key" "$kInstallerFile"
  expect_no_value 'HKLM\Software' "$kInstallerFile"
}

case_uninstall_yes_then_logon() {
  first_stage yes
  expect_no_file "$C/windows/$kSettingsFileName"
  second_stage_at_logon
  expect_no_file "$install_dir"
}

# A program planted in the user's temporary folder under the uninstaller's name while the first stage
# waits for a timer that does not end (about 45 s) is not what runs at the logon: the second stage runs
# from its own folder, and the removal completes. The file is planted again whenever it is gone, until the
# first stage's question comes.
case_planted_second_stage_not_run() {
  install_plain
  wait_for started "$C/timer-started.txt" || fail "the installed timer did not start"
  wine "$marker_timer" hold >/dev/null 2>&1 &
  wine "$winprobe" wait "class:$kMainWindowClass" "$patience" || fail "the stubborn timer did not start"
  printf '[Misc]\n' >"$C/windows/$kSettingsFileName"
  (cd "$C" && exec wine "$install_win\\$kInstallerFile" -Uninstall) >/dev/null 2>&1 &
  local uninstaller=$!
  # A message box is a dialog of the system's class.
  wine "$winprobe" wait 'class:#32770' 90 >/dev/null 2>&1 &
  local watcher=$!
  while kill -0 "$watcher" 2>/dev/null; do
    [ -e "$temp_dir/$kInstallerFile" ] || cp "$marker_timer" "$temp_dir/$kInstallerFile"
    sleep 0.1
  done
  finish_with_answers "$uninstaller" yes ok
  expect_boxes "$settings_box" "$pending_box"
  expect_second_stage
  # The timer asked to end records where it ran; only the logon's program counts.
  rm -f "$C/timer-started.txt"
  second_stage_at_logon
  expect_no_file "$install_dir"
  expect_no_file "$C/timer-started.txt"
}

case_uninstall_no_with_foreign_file_then_logon() {
  mkdir -p "$install_dir/tmp_Mono.zip" && printf 'left by the timer' >"$install_dir/tmp_Mono.zip/Skin.ini"
  first_stage no tmp_Mono.zip
  expect_file "$C/windows/$kSettingsFileName"
  second_stage_at_logon
  expect_listing "$install_dir" tmp_Mono.zip
}

# Without the Software value the second stage falls back to the default install folder.
case_second_stage_without_software_value() {
  install_plain
  mkdir -p "$C/Stage"
  cp "$dist_copy/$kInstallerFile" "$C/Stage/$kInstallerFile"
  versadil "$C" "C:\\Stage\\$kInstallerFile" -Uninstall -SecondStage
  expect_boxes
  expect_no_file "$install_dir"
  expect_no_key "$uninstall_key"
}

case_uninstall_twice_in_a_row() {
  first_stage yes
  versadil "$C" "$install_win\\$kInstallerFile" -Uninstall -- yes ok
  expect_boxes "$settings_box" "$pending_box"
  expect_listing "$install_dir" "$kInstallerFile"
  expect_second_stage
}

# The second stage's place is the machine's, whatever TEMP and TMP say.
case_temp_unset_tmp_set() {
  install_plain
  mkdir -p "$C/Other Temp"
  # Wine sets TEMP and TMP for every program it starts from here, so a batch file changes them.
  printf '%s\r\n' 'set TEMP=' 'set TMP=C:\Other Temp' "\"$install_win\\$kInstallerFile\" -Uninstall" \
    >"$C/uninstall-with-tmp.bat"
  wine cmd /c 'C:\uninstall-with-tmp.bat' >/dev/null 2>&1 &
  finish_with_answers $! yes ok
  expect_boxes "$settings_box" "$pending_box"
  expect_listing "$C/Other Temp"
  expect_second_stage
}

# With both switches the first stage runs against the folder the installer runs from.
case_both_switches() {
  versadil "$dist_copy" "$kInstallerFile" /uninstall -INSTALL -- ok no ok
  expect_boxes "$install_box" "$settings_box" "$pending_box"
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
  # The install copied the set; the first stage, run against the installer's folder, deleted it there.
  expect_listing "$dist_copy" "$kInstallerFile" "${dist_others[@]}"
  expect_no_key "$uninstall_key"
  expect_second_stage
  expect_value 'HKLM\Software' "$kInstallerFile" 'C:\Dist Folder'
}

case_switches_not_recognised() {
  local switch
  for switch in --Install -Install:1 Install --Uninstall -Uninstall:1; do
    versadil "$dist_copy" "$kInstallerFile" "$switch"
    expect_boxes
  done
  expect_listing "$dist_copy" "${set_names[@]}" "$kInstallerFile" "${dist_others[@]}"
  expect_no_file "$install_dir"
  expect_no_key "$uninstall_key"
  expect_no_value "$run_once_key" "$kInstallerFile"
}

# Started from the install folder itself, the files are already in place: they stay, and the other
# steps run as usual.
case_install_from_the_install_folder() {
  install_plain
  add_value 'HKLM\Software' "$kInstallerFile" "$install_win"
  rm -f "$C/timer-started.txt"
  versadil "$install_dir" "$install_win\\$kInstallerFile" -Install -- ok
  expect_boxes "$install_box"
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
  for name in "${set_names[@]}"; do
    [ "$name" = Timer.exe ] && continue
    [ "$(cat "$install_dir/$name" 2>/dev/null)" = "new $name" ] || fail "$name is not the installed file"
  done
  expect_same "$marker_timer" "$install_dir/Timer.exe"
  expect_same "$dist_copy/$kInstallerFile" "$install_dir/$kInstallerFile"
  expect_value "$uninstall_key" UninstallString "\"$install_win\\$kInstallerFile\" -Uninstall"
  expect_no_value 'HKLM\Software' "$kInstallerFile"
  wait_for started "$C/timer-started.txt" || fail "the timer was not started"
}

# The files come from the installer's folder, not from the working directory (here the install folder
# of an earlier installation).
case_install_with_the_install_folder_as_working_directory() {
  install_plain
  for name in "${set_names[@]}"; do printf 'newer %s' "$name" >"$dist_copy/$name"; done
  versadil "$install_dir" "C:\\Dist Folder\\$kInstallerFile" -Install -- ok
  expect_boxes "$install_box"
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
  for name in "${set_names[@]}"; do
    [ "$(cat "$install_dir/$name" 2>/dev/null)" = "newer $name" ] || fail "$name is not the distribution's file"
  done
  expect_listing "$dist_copy" "${set_names[@]}" "$kInstallerFile" "${dist_others[@]}"
}

# The installer speaks the language the timer was set to, whatever the Windows display language.
case_install_in_the_timers_language() {
  printf '[%s]\r\n%s=en\r\n' "$kLanguageSection" "$kLanguageKey" >"$C/windows/$kSettingsFileName"
  versadil "$dist_copy" "$kInstallerFile" -Install -- ok
  expect_boxes "$english_install_box"
}

# With no language set for the timer, the installer speaks Windows' display language.
case_install_under_an_english_windows() {
  LC_MESSAGES=en_US.UTF-8 versadil "$dist_copy" "$kInstallerFile" -Install -- ok
  expect_boxes "$english_install_box"
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
}

# The Start menu's shortcut opens the installed timer in its folder; the desktop's comes with its switch.
case_shortcut_starts_the_timer() {
  versadil "$dist_copy" "$kInstallerFile" -Install -Desktop -- ok
  expect_boxes "$install_box"
  expect_shortcuts desktop
  rm -f "$C/timer-started.txt"
  wine start "$start_menu_win\\$kUninstallEntry.lnk" >/dev/null 2>&1
  wait_for started "$C/timer-started.txt"
  [ "$(tr -d '\r' <"$C/timer-started.txt" 2>/dev/null)" = $'C:\\Program Files\\Timer\\Timer.exe\nC:\\Program Files\\Timer' ] ||
    fail "the shortcut did not start the installed timer in its folder: $(cat "$C/timer-started.txt" 2>&1)"
}

# Quiet, no window comes and the run ends with 0; the quiet uninstall leaves nothing the install made but
# the settings file, once its second stage (started at once) has ended.
case_quiet_install_and_uninstall() {
  printf '[Misc]\r\n' >"$C/windows/$kSettingsFileName"
  quietly "$dist_copy" "$kInstallerFile" -Install -Quiet -Desktop
  expect_quiet
  expect_listing "$install_dir" "${set_names[@]}" "$kInstallerFile"
  expect_entry
  expect_shortcuts desktop
  add_autorun_values
  # From the install folder, as one types it there: the second stage must not hold it as its own.
  quietly "$install_dir" "$install_win\\$kInstallerFile" -Uninstall -Quiet
  expect_quiet
  wait_for gone "$install_dir"
  expect_no_file "$install_dir"
  expect_no_key "$uninstall_key"
  expect_no_shortcuts
  expect_no_autorun_values
  expect_no_value "$run_once_key" "$kInstallerFile"
  expect_no_value 'HKLM\Software' "$kInstallerFile"
  expect_file "$C/windows/$kSettingsFileName"
  expect_no_file "$temp_dir/$kInstallerFile"
}

# main_window: the handle of the timer's main window, empty when there is none.
main_window() { wine "$winprobe" info "class:$kMainWindowClass" 2>/dev/null | grep -o '^hwnd=0x[0-9a-f]*' | cut -d= -f2; }
another_main_window() { local now; now=$(main_window) && [ -n "$now" ] && [ "$now" != "$1" ]; }

# An install while the timer runs asks it to end through its own hand-over (no kill), replaces the files,
# keeps the settings and the chosen skin, and starts the new timer: one process, one icon.
case_install_over_a_running_timer() {
  cp -a "$dist/." "$dist_copy/"
  printf '[Form]\r\nSkin=Mono.zip\r\n' >"$C/windows/$kSettingsFileName"
  quietly "$dist_copy" "$kInstallerFile" -Install -Quiet
  expect_quiet
  wine "$winprobe" wait "class:$kMainWindowClass" "$patience" || fail "the installed timer did not start"
  local old new=""
  old=$(main_window)
  cp -a "$dist/." "$dist_copy/"
  quietly "$dist_copy" "$kInstallerFile" -Install -Quiet
  expect_quiet
  wait_for another_main_window "$old"
  new=$(main_window)
  [ -n "$new" ] && [ "$new" != "$old" ] || fail "no new timer after the install (old $old, now '$new')"
  # One main window, and not the old one: the old timer has ended.
  [ "$(wine "$winprobe" count "class:$kMainWindowClass" | tr -d '\r')" = 1 ] || fail "not one timer window"
  wine "$winprobe" tray "class:$kMainWindowClass" || fail "the new timer has no tray icon"
  grep -q 'Skin=Mono.zip' "$C/windows/$kSettingsFileName" || fail "the chosen skin was not kept"
  expect_same "$dist/Timer.exe" "$install_dir/Timer.exe"
  # The uninstall ends the running timer too, before it deletes its files.
  quietly "$C" "$install_win\\$kInstallerFile" -Uninstall -Quiet
  expect_quiet
  wait_for gone "$install_dir"
  expect_no_file "$install_dir"
  [ -z "$(main_window)" ] || fail "the timer still runs after the uninstall"
}

# A timer that does not end when asked stops the install before any file is touched.
case_install_over_a_timer_that_does_not_end() {
  install_plain
  wine "$marker_timer" hold >/dev/null 2>&1 &
  wine "$winprobe" wait "class:$kMainWindowClass" "$patience" || fail "the stubborn timer did not start"
  for name in "${set_names[@]}"; do printf 'newer %s' "$name" >"$dist_copy/$name"; done
  # The distribution's timer, the stand-in, is what asks the running one to end: it records where it ran.
  cp "$marker_timer" "$dist_copy/Timer.exe"
  rm -f "$C/timer-started.txt"
  quietly "$dist_copy" "$kInstallerFile" -Install -Quiet
  [ "$versadil_rc" = 2 ] || fail "the install ended with exit code $versadil_rc, expected 2"
  # Started elevated, it ran from a copy in a folder of its own, not from the distribution folder, where a
  # library beside it would have been loaded; the copy is gone afterwards.
  local asker pattern='^C:\\windows\\[Tt]emp\\(Versadil-[0-9a-f]{16})\\Timer\.exe$'
  asker=$(head -n 1 "$C/timer-started.txt" 2>/dev/null | tr -d '\r')
  if [[ "$asker" =~ $pattern ]]; then
    expect_no_file "$(echo "$C"/windows/[Tt]emp)/${BASH_REMATCH[1]}"
  else
    fail "the asking timer ran as '$asker'"
  fi
  [ ${#appeared[@]} -eq 0 ] || fail "windows appeared during the quiet run: ${appeared[*]}"
  expect_listing "$dist_copy" "${set_names[@]}" "$kInstallerFile" "${dist_others[@]}"
  [ "$(cat "$install_dir/Sound.wav")" = "new Sound.wav" ] || fail "an installed file was replaced"
}

# A file missing from the distribution is not installed; the run goes on and says so in its exit code.
case_quiet_install_of_an_incomplete_distribution() {
  rm "$dist_copy/Mono.zip"
  quietly "$dist_copy" "$kInstallerFile" -Install -Quiet
  [ "$versadil_rc" = 3 ] || fail "the install ended with exit code $versadil_rc, expected 3"
  expect_file "$install_dir/Timer.exe"
  expect_no_file "$install_dir/Mono.zip"
}

run_cases install_over_old_and_pending_removal uninstall_yes_then_logon planted_second_stage_not_run \
  uninstall_no_with_foreign_file_then_logon \
  second_stage_without_software_value uninstall_twice_in_a_row temp_unset_tmp_set both_switches \
  switches_not_recognised install_from_the_install_folder install_with_the_install_folder_as_working_directory \
  install_in_the_timers_language install_under_an_english_windows shortcut_starts_the_timer \
  quiet_install_and_uninstall install_over_a_running_timer install_over_a_timer_that_does_not_end \
  quiet_install_of_an_incomplete_distribution -- "$@"
