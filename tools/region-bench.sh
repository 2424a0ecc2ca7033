#!/usr/bin/env bash
# Builds the window-region benchmark in the optimised Windows tree and runs it under Wine.
#   tools/region-bench.sh
# BUILD_WIN32 names another Windows tree (default build/win32); WINEPREFIX defaults to the harness's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tree=${BUILD_WIN32:-build/win32}
if [ ! -f "$tree/CMakeCache.txt" ]; then
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$tree" --target region_bench -j "$(nproc)" >/dev/null
exec tools/wine-harness.sh wine "$tree/bin/region_bench.exe"
