#!/usr/bin/env bash
# Configures and builds both trees: build/native (host, sanitizers) and build/win32 (mingw-w64).
# BUILD_NATIVE and BUILD_WIN32 name other trees (one per developer working side by side).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
native=${BUILD_NATIVE:-build/native}
win32=${BUILD_WIN32:-build/win32}
if [ ! -f $native/CMakeCache.txt ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ ! -f $win32/CMakeCache.txt ]; then
  cmake -S . -B "$win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$native" -j "$jobs"
cmake --build "$win32" -j "$jobs"
