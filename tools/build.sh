#!/usr/bin/env bash
# Configures and builds the three trees: build/native (host, sanitizers), build/win32 (i686 mingw-w64,
# the product, into build/dist) and build/win64 (x86_64 mingw-w64, into build/dist64).
# BUILD_NATIVE, BUILD_WIN32 and BUILD_WIN64 name other trees.
# Of the 32-bit tree, a machine that cannot execute 32-bit programs builds the distribution folder
# only: its tests would not run there (the 64-bit tree's stand for them). BUILD_ALL=1 builds every
# target of both Windows trees all the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
source tools/phase.sh
jobs=$(nproc)
native=${BUILD_NATIVE:-build/native}
win32=${BUILD_WIN32:-build/win32}
win64=${BUILD_WIN64:-build/win64}
if [ ! -f "$native/CMakeCache.txt" ]; then
  # Unoptimised: the sanitizers' checks are the point of this tree, and its tests run in seconds,
  # while optimising them would triple its build.
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
for tree in "$win32:i686" "$win64:x86_64"; do
  dir=${tree%:*}
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-${tree#*:}.cmake" >/dev/null
  fi
done
win32_targets=()
if ! can_run_32bit && [ "${BUILD_ALL:-0}" != 1 ]; then
  win32_targets=(--target dist)
fi
phase "build native" cmake --build "$native" -j "$jobs"
phase "build win64" cmake --build "$win64" -j "$jobs"
phase "build win32${win32_targets:+ (the distribution folder)}" cmake --build "$win32" -j "$jobs" "${win32_targets[@]}"
