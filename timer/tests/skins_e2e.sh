#!/usr/bin/env bash
# End-to-end skins of Timer.exe under Wine: each shipped skin, chosen in the settings file, is worn after
# start-up: the window has the skin's size, shows its picture, and is cut where the picture has the mask
# colour. Screenshots stay in build/skin-screenshots. Each case in a throw-away prefix.
# Usage (through tools/wine-harness.sh): skins_e2e.sh DIST_DIR winprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

shots="$(cd "$dist/.." && pwd)/skin-screenshots"
mkdir -p "$shots"

# pixel PICTURE X Y: "r,g,b" of one pixel.
pixel() { convert "$1" -crop "1x1+$2+$3" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:; }

# wears SKIN WIDTHxHEIGHT MASKED: starts the timer with the skin chosen, shows the window, and compares
# the screen with the skin's own picture at its corners and inside. MASKED: 1 when the skin cuts its
# window by a mask colour, 0 when it keeps the rectangle.
wears() {
  local skin=$1 size=$2 masked=$3
  new_prefix
  printf '[Form]\r\nSkin=%s\r\n' "$skin" >"$settings"
  start_timer
  wine "$probe" dialog 2 >/dev/null && fail "a message at start-up"
  wine "$probe" show "$kApplicationTitle" >/dev/null
  wait_for shown || fail "not shown: $(info)"
  sleep 1.5  # the screen's last paint
  local state
  state=$(info)
  [[ $state == *"client=$size "* ]] || fail "not the skin's size $size: $state"
  if [ "$masked" = 1 ]; then
    [[ $state == *"region=0,0,${size/x/,}"* ]] || fail "no region over the whole picture: $state"
  else
    [[ $state == *"region=none"* ]] || fail "a region on a rectangular skin: $state"
  fi
  ls "$program" | grep -q '^tmp_' && fail "an extraction folder was left: $(ls "$program")"
  local shot="$shots/$skin.png" picture="$scratch/Skin.bmp"
  import -window root -display "$DISPLAY" "$shot"
  unzip -p "$program/$skin" '*Skin.bmp' >"$picture"
  local left top
  IFS=, read -r left top _ < <(sed -n 's/.* rect=\([0-9-]*\),\([0-9-]*\),.*/\1,\2,/p' <<<"$state")
  local width=${size%x*} height=${size#*x} x y want got
  for point in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" \
               "$((width / 2)) 1" "3 $((height / 2))" "$((width - 2)) $((height / 2))"; do
    read -r x y <<<"$point"
    want=$(pixel "$picture" "$x" "$y")
    got=$(pixel "$shot" $((left + x)) $((top + y)))
    if [ "$want" = 255,0,255 ] && [ "$masked" = 1 ]; then
      [ "$got" != "$want" ] || fail "the mask colour shows at $x,$y"
    else
      [ "$got" = "$want" ] || fail "at $x,$y the screen shows $got, the skin $want"
    fi
  done
}

case_winamp() { wears "Winamp v2.xx.zip" 191x124 1; }
case_classic() { wears "Classic v2002.08.19.zip" 200x102 0; }
case_mono() { wears "Mono.zip" 280x64 1; }

shift 2
run_cases winamp classic mono -- "$@"
