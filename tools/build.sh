#!/usr/bin/env bash
# Configures and builds the three trees: build/native (host, sanitizers), build/win32 (i686 mingw-w64,
# the product, into build/dist) and build/win64 (x86_64 mingw-w64, into build/dist64).
# BUILD_NATIVE, BUILD_WIN32 and BUILD_WIN64 name other trees.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
native=${BUILD_NATIVE:-build/native}
win32=${BUILD_WIN32:-build/win32}
win64=${BUILD_WIN64:-build/win64}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
for tree in "$win32:i686" "$win64:x86_64"; do
  dir=${tree%:*}
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-${tree#*:}.cmake" >/dev/null
  fi
done
cmake --build "$native" -j "$jobs"
cmake --build "$win64" -j "$jobs"
cmake --build "$win32" -j "$jobs"
