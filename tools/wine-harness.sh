#!/usr/bin/env bash
# The one place every Windows test and the run command go through:
#   tools/wine-harness.sh win32|win64 COMMAND...
# runs COMMAND under the Wine that fits the tree (32-bit Wine for build/win32, 64-bit Wine for
# build/win64), with a private Wine prefix of that tree's own (build/wineprefix-win32 or -win64,
# created once), a persistent wineserver for the duration, an X display (an Xvfb of its own when
# DISPLAY is unset), and the virtual sound device, then ends that prefix's wineserver and the Xvfb it
# started. COMMAND calls plain `wine`, `wineboot` and `wineserver`: the harness puts the right ones
# first on PATH.
#
# Environment it reads:
#   WINE_SOUND=file (default)  ALSA's file plugin records what is played into $WINE_SOUND_FILE
#   WINE_SOUND=none            no sound device at all
#   WINE_SCREEN=WxHxD          the size of the Xvfb screen it starts (default 1024x768x24)
#   WINE_SLOTS=N               also N slots, for tests run side by side (default 0): each a copy of the
#                              prefix with a wineserver, an Xvfb and a sound file of its own; and one
#                              slot more at a lower priority, for the long runs
# Environment it exports to COMMAND: WINEPREFIX, WINEARCH, DISPLAY, WINE_SOUND_FILE, WINEDEBUG, PATH,
# LANG and LC_MESSAGES (the display language, Russian; the caller's locale variables are dropped),
# and with slots WINE_SLOTS_DIR: the resource file that offers them to ctest is
# $WINE_SLOTS_DIR/resources.json (resources "wine" and "wine_low"), and a test given slot I by ctest
# runs through tools/wine-slot.sh, which takes $WINE_SLOTS_DIR/I.env.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
mkdir -p "$build"
source "$root/tools/machine.sh"

arch=${1:-}
shift || true
case "$arch" in
  win32)
    if ! can_run_32bit; then
      echo "wine-harness: $why_not_32bit; use win64" >&2
      exit 2
    fi
    loader=/usr/lib/wine/wine ;;
  win64) loader=/usr/lib/wine/wine64 ;;
  *)
    echo "usage: tools/wine-harness.sh win32|win64 COMMAND..." >&2
    exit 2 ;;
esac
export WINEARCH=$arch
export WINEPREFIX="${WINEPREFIX:-$build/wineprefix-$arch}"

# Debian's `wine` starts the 32-bit loader whenever it is installed; these wrappers pin the loader.
wine_bin="$build/wine-bin-$arch"
mkdir -p "$wine_bin"
printf '#!/bin/sh\nexport WINELOADER=%s\nexec %s "$@"\n' "$loader" "$loader" >"$wine_bin/wine"
printf '#!/bin/sh\nexec "$(dirname "$0")/wine" wineboot.exe "$@"\n' >"$wine_bin/wineboot"
chmod +x "$wine_bin/wine" "$wine_bin/wineboot"
export PATH="$wine_bin:$PATH"

export WINEDEBUG="${WINEDEBUG:--all}"
# Wine takes the user's display language from the host's messages locale and the ANSI code page from
# its character type, so the caller's locale would decide what the tests see (LC_ALL, as containers set
# it, overrides every other). The harness sets both whatever the caller's: the timer speaks its own
# Russian, on a Western code page, unless a test asks for another language by its own LC_MESSAGES
# (tools/setup.sh generates the locales).
unset LC_ALL LANGUAGE $(compgen -e | grep '^LC_' || true)
export LANG=C.UTF-8 LC_MESSAGES=ru_RU.UTF-8
# No Mono or Gecko prompts: the program needs neither. No menu builder: the installer's Start menu
# shortcuts would otherwise become menu entries of the host's desktop.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
export WINE_SOUND="${WINE_SOUND:-file}"
export WINE_SOUND_FILE="${WINE_SOUND_FILE:-$WINEPREFIX-sound.raw}"

# The sound device of PREFIX, whose sound lands in SOUND_FILE: ALSA's default PCM writes raw frames to
# a file and discards them. The frames go through a pipe that appends, because every play opens the
# device anew, and the file plugin would otherwise write each opening to a fresh numbered file beside
# the sound file. The null slave takes frames as fast as they come: sound is recorded faster than it
# would be heard. Prints the value of ALSA_CONFIG_PATH for it.
sound_device() {
  local asound="$1-asound.conf"
  cat >"$asound" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "| cat >>'$2'"
  format "raw"
}
ctl.!default { type hw card 0 }
ASOUND
  echo "/usr/share/alsa/alsa.conf:$asound"
}
ALSA_CONFIG_PATH=$(sound_device "$WINEPREFIX" "$WINE_SOUND_FILE")
export ALSA_CONFIG_PATH

started_xvfbs=()
slot_prefixes=()
cleanup() {
  local prefix
  for prefix in "${slot_prefixes[@]}" "$WINEPREFIX"; do
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
  done
  [ ${#started_xvfbs[@]} -eq 0 ] || kill "${started_xvfbs[@]}" 2>/dev/null || true
}
trap cleanup EXIT

# start_display [NICE]: starts an Xvfb on the first free display number (at that lower priority) and
# sets new_display to it.
start_display() {
  local n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    nice -n "${1:-0}" Xvfb ":$n" -screen 0 "${WINE_SCREEN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
    started_xvfbs+=($!)
    new_display=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
  done
  echo "wine-harness: no display could be started" >&2
  return 1
}

if [ -z "${DISPLAY:-}" ]; then
  start_display
  export DISPLAY=$new_display
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-harness: creating the Wine prefix $WINEPREFIX" >&2
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi

wineserver -p 2>/dev/null || true  # persistent for the run: every Windows program reuses it

# The audio driver is chosen per process at start, so each run may pick its own mode.
if [ "$WINE_SOUND" = none ]; then audio=""; else audio="alsa"; fi
# No window manager runs on the virtual display: without Managed=N, Wine waits for one on every hide.
# The fonts the windows name are Microsoft's; Wine would draw them in a wider face and clip the labels.
# Each is drawn in a free face of the same metrics where there is one (Liberation for Arial and Courier
# New), or of the nearest metrics that has Cyrillic letters (DejaVu Sans for Verdana; Wine's Tahoma for
# Comic Sans MS). MS Sans Serif and Small Fonts come with Wine's own fonts (package fonts-wine).
settings_reg="$WINEPREFIX-settings.reg"
cat >"$settings_reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"="$audio"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Courier New"="Liberation Mono"
"Verdana"="DejaVu Sans"
"Comic Sans MS"="Tahoma"
REG
wine reg import "$settings_reg" >/dev/null 2>&1

# bring_up PREFIX [NICE]: its persistent wineserver and its session's services (at that lower priority),
# started here, so that they hold no test's output open (ctest waits for a test's output to close).
bring_up() {
  WINEPREFIX=$1 nice -n "${2:-0}" wineserver -p 2>/dev/null || true
  WINEPREFIX=$1 nice -n "${2:-0}" wine reg query 'HKCU\Software\Wine\Drivers' >/dev/null 2>&1 || true
}

# make_slot ID [NICE]: a copy of the prefix with a wineserver, an Xvfb and a sound file of its own, its
# environment in $WINE_SLOTS_DIR/ID.env; NICE: the slot's programs, its server and display run at that
# lower priority.
make_slot() {
  local id=$1 nice=${2:-0} prefix="$WINE_SLOTS_DIR/$1"
  copy_prefix "$WINEPREFIX" "$prefix"
  slot_prefixes+=("$prefix")
  start_display "$nice"
  local sound_file="$prefix-sound.raw"
  cat >"$WINE_SLOTS_DIR/$id.env" <<ENV
export WINEPREFIX='$prefix' DISPLAY='$new_display' WINE_SOUND_FILE='$sound_file' TIMER_SLOT_NICE=$nice
export ALSA_CONFIG_PATH='$(sound_device "$prefix" "$sound_file")'
ENV
  bring_up "$prefix" "$nice"
}

if [ "${WINE_SLOTS:-0}" -gt 0 ]; then
  source "$root/tools/throwaway-prefix.sh"
  # The registry is written out when the prefix's server ends: end it for the copies, then keep it again.
  wineserver -k
  wineserver -w
  export WINE_SLOTS_DIR="$build/wine-slots-$arch"
  rm -rf "$WINE_SLOTS_DIR"
  mkdir -p "$WINE_SLOTS_DIR"
  slots=()
  for slot in $(seq "$WINE_SLOTS"); do
    make_slot "$slot"
    slots+=("{\"id\": \"$slot\", \"slots\": 1}")
  done
  # One more for the long runs, which time nothing: at a lower priority, so that the tests beside them
  # that wait for windows to come keep their pace on a busy machine.
  make_slot low 10
  bring_up "$WINEPREFIX"
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"wine": [%s], "wine_low": [{"id": "low", "slots": 1}]}]}\n' \
    "$(IFS=,; echo "${slots[*]}")" >"$WINE_SLOTS_DIR/resources.json"
fi

"$@"
