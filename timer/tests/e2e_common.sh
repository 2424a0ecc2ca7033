# Sourced by the timer's end-to-end tests (run through tools/wine-harness.sh): throw-away prefixes,
# the distribution folder as the program folder, failures counted per case.
#   e2e_common.sh is sourced with DIST_DIR and winprobe.exe as the script's first two arguments.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/e2e-lib.sh"

dist=$1
probe=$2
e2e_start timer
tables="$(dirname "${BASH_SOURCE[0]}")/../texts/tables"
# text LANGUAGE KEY: the key's text in the language's table, as the program shows it.
text() { awk -F' = ' -v key="$2" '$1 == key { sub(/^\\ /, " ", $2); print $2 }' "$tables/$1.txt"; }

# The settings window's title, by which the scripts find it.
settings_window='О   " Т а й м е р е "  v s  Н а с т р о й к и'

# new_prefix [none|held]: a fresh prefix, its session up, with the distribution folder at C:\Timer and no
# settings file; "none" takes the sound device away; "held" holds the prefix's programs to the files'
# permission bits even when the tests run as root (see hold_to_permissions).
new_prefix() {
  fresh_prefix
  [ "${1:-}" = held ] && hold_to_permissions
  # The first program of a new session brings it up (and runs what a logon runs).
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "$([ "${1:-}" = none ] || echo alsa)" /f >/dev/null 2>&1
  program="$WINEPREFIX/drive_c/Timer"
  settings="$WINEPREFIX/drive_c/windows/$kSettingsFileName"
  rm -f "$settings"
  mkdir -p "$program"
  cp -a "$dist/." "$program/"
}

# The wineserver opens every file for the programs of its prefix. Root passes every permission check,
# so a read-only file or folder would not hold for tests run as root; a wineserver started without the
# capabilities that override the checks is held to the permission bits, as a user is.
hold_to_permissions() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --bounding-set=-dac_override,-dac_read_search wineserver -p
  fi
}

# Starts Timer.exe from its folder and waits for its main window.
start_timer() {
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  wine "$probe" wait "$kApplicationTitle" 30 || fail "no main window"
}

# The sound this case's prefix plays lands in a file of its own.
new_sound_file() {
  export WINE_SOUND_FILE="$scratch/sound.raw"
  rm -f "$WINE_SOUND_FILE"
  sed "s|$base_prefix-sound.raw|$WINE_SOUND_FILE|" "$base_prefix-asound.conf" >"$scratch/asound.conf"
  export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$scratch/asound.conf"
}
sound_size() { stat -c %s "$WINE_SOUND_FILE" 2>/dev/null || echo 0; }

alive() { kill -0 "$timer_pid" 2>/dev/null; }

wait_exit() {
  for _ in $(seq 150); do alive || return 0; sleep 0.1; done
  return 1
}

info() { wine "$probe" info "${1:-$kApplicationTitle}" | tr -d '\r'; }

# Opens the settings window through the tray menu's first item.
open_settings() {
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-first 10 || fail "no menu"
  wine "$probe" wait "$settings_window" 10 || fail "no settings window"
}
in_settings() { wine "$probe" click-at "$settings_window" "$@"; }

# The main window's display as a screen reader reads it (the scripts that read it set a11y, their
# a11yprobe.exe); the window by its class, since the warning window has the same title.
display() { wine "$a11y" tree "class:$kMainWindowClass" | tr -d '\r' | awk -F'\t' '$1 == "6" { print $5 }'; }
# Waits up to 10 s for the display to show a count whose first five characters are $1 ("00:02").
counts_from() {
  for _ in $(seq 20); do [[ $(display) == "$1"* ]] && return 0; sleep 0.5; done
  fail "the display shows $(display), not $1:..."
}
