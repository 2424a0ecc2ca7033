#!/usr/bin/env bash
# End-to-end display scale of Timer.exe under Wine: the main window and the settings window at 96, 144
# and 192 dots per inch (the prefix's LogPixels). At 144 (150%) they are as at 96; at 192 (200%) twice
# the size, the shape's rectangles doubled, each skin pixel of the buttons a 2 x 2 block of the colour
# it has at 96, a click on a scaled button works and a point the shape cuts out is not the window's.
# Screenshots stay in build/scale-screenshots. Each scale in a throw-away prefix.
# Usage (through tools/wine-harness.sh): scale_e2e.sh DIST_DIR winprobe.exe a11yprobe.exe [CASE...]
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"
a11y=$3

shots="$(cd "$dist/.." && pwd)/scale-screenshots"
mkdir -p "$shots"

hours=1 minutes=2 up=3

tree() { wine "$a11y" tree "$kApplicationTitle" | tr -d '\r'; }
field() { awk -F'\t' -v id="$2" -v c="$3" '$1 == id { print $c }' <<<"$1"; }
client_size() { sed -n 's/.* client=\([0-9]*x[0-9]*\) .*/\1/p' <<<"$1"; }
window_origin() { sed -n 's/.* rect=\([0-9-]*\),\([0-9-]*\),.*/\1 \2/p' <<<"$1"; }

# start_timer_at DPI: a fresh prefix whose display runs at DPI, and the timer started in it.
start_timer_at() {
  new_prefix
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  start_timer
}

# at_scale DPI: a fresh prefix whose display runs at DPI, the timer started in it and its window shown;
# leaves the window's info in $state, its accessible tree in $objects, and the screen in shots/main-DPI.png.
at_scale() {
  start_timer_at "$1"
  wine "$probe" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null  # a double-click on the tray icon
  wine "$probe" pointer 0 0 >/dev/null  # away from the buttons, so that none is hot
  wait_for faded_in || fail "the window is not shown at $1: $(info)"
  sleep 1  # the screen's last paint
  state=$(info)
  objects=$(tree)
  import -window root -display "$DISPLAY" "$shots/main-$1.png"
}

# Shown, and faded in where the options fade it.
faded_in() { [[ $(info) == *"visible=1 "*"alpha=255"* ]]; }

# The buttons' screen rectangles ("x,y,w,h"), from what a screen reader finds.
button_places() { awk -F'\t' '$3 == "pushbutton" || $3 == "checkbutton" { print $6 }' <<<"$objects"; }

# same_blocks SHOT PLACE SHOT2 PLACE2 FACTOR: the area of SHOT2 is the area of SHOT with each pixel a
# FACTOR x FACTOR block of its colour.
same_blocks() {
  local x y w h x2 y2 w2 h2
  IFS=, read -r x y w h <<<"$2"
  IFS=, read -r x2 y2 w2 h2 <<<"$4"
  [ "$w2" = $((w * $5)) ] && [ "$h2" = $((h * $5)) ] || return 1
  convert "$1" -crop "${w}x$h+$x+$y" +repage -sample "$((100 * $5))%" "$scratch/expected.png"
  convert "$3" -crop "${w2}x$h2+$x2+$y2" +repage "$scratch/actual.png"
  [ "$(compare -metric AE "$scratch/expected.png" "$scratch/actual.png" null: 2>&1)" = 0 ]
}

case_main_window_at_each_scale() {
  local -A size shape places origin
  local dpi
  for dpi in 96 144 192; do
    at_scale "$dpi"
    size[$dpi]=$(client_size "$state")
    origin[$dpi]=$(window_origin "$state")
    shape[$dpi]=$(wine "$probe" region "$kApplicationTitle" | tr -d '\r')
    places[$dpi]=$(button_places)
    [ -n "${places[$dpi]}" ] || fail "no buttons found at $dpi"
  done
  local width=${size[96]%x*} height=${size[96]#*x}
  [ "${size[144]}" = "${size[96]}" ] || fail "150% is not drawn at 1: ${size[144]} against ${size[96]}"
  [ "${size[192]}" = "$((2 * width))x$((2 * height))" ] || fail "200% is not twice 100%: ${size[192]}"
  [ -n "${shape[96]}" ] || fail "no shape at 96"
  [ "${shape[144]}" = "${shape[96]}" ] || fail "the shape at 144 is not the shape at 96"
  local doubled
  doubled=$(awk -F, '{ printf "%d,%d,%d,%d\n", 2 * $1, 2 * $2, 2 * $3, 2 * $4 }' <<<"${shape[96]}")
  [ "${shape[192]}" = "$doubled" ] || fail "the shape at 192 is not the shape at 96 doubled"
  local i place
  for i in $(seq "$(wc -l <<<"${places[96]}")"); do
    place=$(sed -n "${i}p" <<<"${places[96]}")
    same_blocks "$shots/main-96.png" "$place" "$shots/main-144.png" "$(sed -n "${i}p" <<<"${places[144]}")" 1 ||
      fail "button $i at 144 is not as at 96"
    same_blocks "$shots/main-96.png" "$place" "$shots/main-192.png" "$(sed -n "${i}p" <<<"${places[192]}")" 2 ||
      fail "button $i at 192 is not its picture at 96 in 2 x 2 blocks"
  done
  # The README's picture: 100% beside 200%, on the bottom line.
  local left top left2 top2
  read -r left top <<<"${origin[96]}"
  read -r left2 top2 <<<"${origin[192]}"
  convert \( "$shots/main-96.png" -crop "${width}x$height+$left+$top" +repage \
    -background white -gravity south -extent "$((width + 16))x$((2 * height))" +gravity \) \
    \( "$shots/main-192.png" -crop "$((2 * width))x$((2 * height))+$left2+$top2" +repage \) \
    +append "$shots/main-100-and-200.png"
}

case_clicks_at_200_percent() {
  at_scale 192
  local left top x y w h size cut
  read -r left top < <(window_origin "$state")
  IFS=, read -r x y w h < <(field "$objects" $up 6)
  # A point of the window's rectangle outside its shape: the first row's first cut-out pixel.
  size=$(client_size "$state")
  cut=$(wine "$probe" region "$kApplicationTitle" | tr -d '\r' | awk -F, -v width="${size%x*}" '
    BEGIN { at = 0 }
    $2 == 0 { if ($1 > at) { print at; found = 1; exit } at = $3 }
    END { if (!found && at < width) print at }')
  if [ -z "$cut" ]; then
    fail "the skin cuts nothing out of its first row"
  else
    local there
    there=$(wine "$probe" at $((left + cut)) "$top" | tr -d '\r')
    [ "$there" != "$kApplicationTitle" ] || fail "the cut-out point $cut,0 is the window's"
  fi
  local middle
  middle=$(wine "$probe" at $((x + w / 2)) $((y + h / 2)) | tr -d '\r')
  [ "$middle" = "$kApplicationTitle" ] || fail "the step button's middle is not the window's but '$middle'"

  local before after
  before="$(field "$objects" $hours 5):$(field "$objects" $minutes 5)"
  wine "$probe" press $((x + w / 2)) $((y + h / 2)) || fail "no press"
  wait_for set_time_is_not "$before" || fail "a click on the scaled step button did not step the time: $before"
}
set_time_is_not() {
  local objects
  objects=$(tree)
  [ "$(field "$objects" $hours 5):$(field "$objects" $minutes 5)" != "$1" ]
}

case_settings_window_at_each_scale() {
  local -A size
  local dpi
  for dpi in 96 144 192; do
    start_timer_at "$dpi"
    open_settings
    sleep 1.5  # the screen's last paint
    size[$dpi]=$(client_size "$(info "$settings_window")")
    import -window root -display "$DISPLAY" "$shots/settings-$dpi.png"
  done
  local width=${size[96]%x*} height=${size[96]#*x}
  [ "${size[144]}" = "${size[96]}" ] || fail "150% is not laid out at 1: ${size[144]} against ${size[96]}"
  [ "${size[192]}" = "$((2 * width))x$((2 * height))" ] ||
    fail "200% is not laid out at twice 100%: ${size[192]} against ${size[96]}"
}

shift 3
run_cases main_window_at_each_scale clicks_at_200_percent settings_window_at_each_scale -- "$@"
