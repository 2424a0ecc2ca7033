#!/usr/bin/env bash
# End-to-end sound under Wine, heard through the harness's recording of the sound device: the settings
# window's test button plays the alarm's sound once, and after the volume field is set to 30 the
# recorded peak is about 30% of the peak at 100. Usage (through tools/wine-harness.sh):
# sound_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
shots="$(cd "$dist/.." && pwd)/sound-screenshots"
mkdir -p "$shots"

# Waits until the recording has grown and then stopped growing, and prints its size.
settled_size() {
  local before=$1 size last=-1
  for _ in $(seq $((2 * patience))); do
    size=$(sound_size)
    [ "$size" -gt "$before" ] && [ "$size" -eq "$last" ] && break
    last=$size
    sleep 0.5
  done
  echo "$size"
}
# The largest magnitude of the recording's 16-bit samples from byte $1 to byte $2.
peak() {
  python3 -c 'import sys, array
data = open(sys.argv[1], "rb").read()[int(sys.argv[2]) & ~1:int(sys.argv[3]) & ~1]
samples = array.array("h", data)
print(max((abs(s) for s in samples), default=0))' "$WINE_SOUND_FILE" "$1" "$2"
}

case_the_test_button_plays_at_the_volume_set() {
  new_sound_file
  new_prefix
  start_timer
  open_settings
  in_settings 627 70            # the sound and notification group's tab
  in_settings 533 43            # its test button
  local full quiet p100 p30
  full=$(settled_size 0)
  [ "$full" -gt 0 ] || { fail "the test button played nothing"; return; }
  p100=$(peak 0 "$full")
  in_settings 380 43            # the sound's field; Tab past its two buttons into the volume's
  wine "$probe" keys "$settings_window" Tab Tab Tab
  wine "$probe" type "$settings_window" "30"
  in_settings 533 43
  quiet=$(settled_size "$full")
  import -window root -display "$DISPLAY" "$shots/sound-group.png" 2>/dev/null
  p30=$(peak "$full" "$quiet")
  echo "peak at 100: $p100, at 30: $p30"
  [ "$(tr -d '\r' <"$settings" | grep -a '^SoundVolume=')" = "SoundVolume=30" ] ||
    fail "the volume was not written: $(tr -d '\r' <"$settings")"
  # About 30%: the samples are scaled, so only rounding parts them from 30% exactly.
  [ "$p100" -gt 1000 ] && [ $((p30 * 100)) -ge $((p100 * 27)) ] && [ $((p30 * 100)) -le $((p100 * 33)) ] ||
    fail "the peak at 30 is not about 30% of the one at 100: $p30 / $p100"
  wine "$probe" send "$settings_window" 16 0 0 >/dev/null
  wine "$probe" post "$kApplicationTitle" "$kTrayMessage" 1 516
  wine "$probe" menu-last "$patience"
  wait_exit || fail "the exit item did not end the program"
}

shift 2
run_cases the_test_button_plays_at_the_volume_set -- "$@"
