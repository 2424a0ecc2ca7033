#!/usr/bin/env bash
# The test command: sets up the machine, builds the three trees, and runs every test headless: the
# native tests (with sanitizers), then the 64-bit Windows tests under 64-bit Wine, then the 32-bit
# Windows tests under 32-bit Wine where this machine can execute 32-bit programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
bash tools/setup.sh
bash tools/build.sh
jobs=$(nproc)
ctest --test-dir "${BUILD_NATIVE:-build/native}" --output-on-failure -j "$jobs"
# Wine programs share one wineserver and display; run them one after another.
unset DISPLAY
tools/wine-harness.sh win64 ctest --test-dir "${BUILD_WIN64:-build/win64}" --output-on-failure
if can_run_32bit; then
  tools/wine-harness.sh win32 ctest --test-dir "${BUILD_WIN32:-build/win32}" --output-on-failure
else
  echo "test: 32-bit Windows tests not run: $why_not_32bit; the 64-bit Windows tests above stand for them"
fi
