#!/usr/bin/env bash
# The run command: sets up, builds, and starts Timer.exe under Wine with the project's own prefix,
# then brings its window up: the 32-bit program from build/dist where this machine can execute 32-bit
# programs, the 64-bit one from build/dist64 otherwise. On a desktop (DISPLAY set) the timer keeps
# running until you quit it; on a machine without a display it runs on a virtual one, saves a
# screenshot to build/screenshot.png and ends the program again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
bash tools/setup.sh
bash tools/build.sh
tree=$(runnable_tree)
if [ "$tree" = win32 ]; then
  dist=build/dist
  echo "Starting the 32-bit Timer.exe from $dist."
else
  dist=build/dist64
  can_run_32bit || echo "Starting the 64-bit Timer.exe from $dist: $why_not_32bit."
fi
export TIMER_HEADLESS=$([ -z "${DISPLAY:-}" ] && echo 1 || echo 0)
export TIMER_DIST=$dist TIMER_PROBE="$root/build/$tree/bin/winprobe.exe"
exec tools/wine-harness.sh "$tree" bash -c '
  source contract/contract.sh
  cd "$TIMER_DIST"
  wine Timer.exe >/dev/null 2>&1 &
  timer=$!
  wine "$TIMER_PROBE" wait "$kApplicationTitle" 30
  wine "$TIMER_PROBE" send "$kApplicationTitle" "$kTrayMessage" 1 515 >/dev/null  # a double-click on the tray icon
  sleep 2
  if [ "$TIMER_HEADLESS" = 1 ]; then
    import -window root -display "$DISPLAY" "$OLDPWD/build/screenshot.png"
    echo "Timer.exe ran on a virtual display; screenshot: build/screenshot.png"
    wineserver -k
  else
    echo "Timer.exe is running (Wine prefix $WINEPREFIX)."
    wait $timer
  fi'
