#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree without sanitizers (build/bench) and runs them.
#   tools/bench.sh [benchmark options, e.g. --benchmark_filter=Parse]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tree=build/bench
if [ ! -f $tree/CMakeCache.txt ]; then
  cmake -S . -B $tree -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIMER_SANITIZE=OFF >/dev/null
fi
cmake --build $tree --target store_bench -j "$(nproc)" >/dev/null
"$tree/bin/store_bench" "$@"
