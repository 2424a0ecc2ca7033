#!/usr/bin/env bash
# The run command: sets up, builds, and starts Timer.exe from build/dist under Wine with the project's
# own prefix, then brings its window up. On a desktop (DISPLAY set) the timer keeps running until you quit
# it; on a machine without a display it runs on a virtual one, saves a screenshot to build/screenshot.png
# and ends the program again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
bash tools/build.sh
export TIMER_HEADLESS=$([ -z "${DISPLAY:-}" ] && echo 1 || echo 0)
exec tools/wine-harness.sh bash -c '
  probe="$PWD/build/win32/bin/winprobe.exe"
  cd build/dist
  wine Timer.exe >/dev/null 2>&1 &
  timer=$!
  wine "$probe" wait "Таймер Lumeva" 30
  wine "$probe" send "Таймер Lumeva" 516 1 515 >/dev/null  # a double-click on the tray icon
  sleep 2
  if [ "$TIMER_HEADLESS" = 1 ]; then
    import -window root -display "$DISPLAY" "$OLDPWD/build/screenshot.png"
    echo "Timer.exe ran on a virtual display; screenshot: build/screenshot.png"
    wineserver -k
  else
    echo "Timer.exe is running (Wine prefix build/wineprefix)."
    wait $timer
  fi'
