#!/usr/bin/env bash
# The test command: sets up the machine, builds both trees, and runs every test headless:
# the native tests (with sanitizers), then the Windows tests under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
bash tools/build.sh
jobs=$(nproc)
ctest --test-dir "${BUILD_NATIVE:-build/native}" --output-on-failure -j "$jobs"
# Wine programs share one wineserver and display; run them one after another.
unset DISPLAY
tools/wine-harness.sh ctest --test-dir "${BUILD_WIN32:-build/win32}" --output-on-failure
