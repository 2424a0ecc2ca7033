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

# start_timer [ARGUMENT...]: starts Timer.exe from its folder and waits for the end of its start-up.
start_timer() {
  (cd "$program" && exec wine Timer.exe "$@") >/dev/null 2>&1 &
  timer_pid=$!
  started_up || fail "the start-up did not end"
}
# The main window's thread answers a message sent to it (WM_NULL) once it runs its message loop: when
# the start-up has opened the sound, read the settings and worn the skin, or while a box of it waits
# for the user. It answers one too while it waits on the shell for its tray icon, early in the
# start-up, and between two blocks of the skin's extraction: the message is sent once the icon is
# there, and until it is answered with no extraction folder left.
started_up() {
  local main="class:$kMainWindowClass"
  wine "$probe" wait "$main" "$patience" && wait_for wine "$probe" tray "$main" && wait_for takes_messages
}
takes_messages() {
  wine "$probe" send "class:$kMainWindowClass" 0 0 0 >/dev/null && ! ls -d "$program"/tmp_* >/dev/null 2>&1
}

# The sound this case's prefix plays lands in a file of its own.
new_sound_file() {
  export WINE_SOUND_FILE="$scratch/sound.raw"
  rm -f "$WINE_SOUND_FILE"
  sed "s|$base_prefix-sound.raw|$WINE_SOUND_FILE|" "$base_prefix-asound.conf" >"$scratch/asound.conf"
  export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$scratch/asound.conf"
}
sound_size() { stat -c %s "$WINE_SOUND_FILE" 2>/dev/null || echo 0; }
sound_played() { [ "$(sound_size)" -gt 0 ]; }

alive() { kill -0 "$timer_pid" 2>/dev/null; }

ended() { ! alive; }
wait_exit() { wait_for ended; }

info() { wine "$probe" info "${1:-$kApplicationTitle}" | tr -d '\r'; }
# shown [TITLE]: whether the window (the main window) is visible; hidden [TITLE]: whether it is not.
shown() { [[ $(info "$@") == *" visible=1 "* ]]; }
hidden() { [[ $(info "$@") == *" visible=0 "* ]]; }

# Opens the settings window through the tray menu's first item. The window exists, hidden, from the
# start-up on: the menu's item shows it.
open_settings() {
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-first "$patience" || fail "no menu"
  wait_for shown "$settings_window" || fail "no settings window"
}
in_settings() { wine "$probe" click-at "$settings_window" "$@"; }

# The main window's display as a screen reader reads it (the scripts that read it set a11y, their
# a11yprobe.exe); the window by its class, since the warning window has the same title.
display() { wine "$a11y" tree "class:$kMainWindowClass" | tr -d '\r' | awk -F'\t' '$1 == "6" { print $5 }'; }
# Waits for the display to show a count whose first five characters are $1 ("00:02").
counts_from() { wait_for displays "$1" || fail "the display shows $(display), not $1:..."; }
displays() { [[ $(display) == "$1"* ]]; }
