#!/usr/bin/env bash
# Builds the window-region benchmark in the optimised Windows tree and runs it under Wine: the 32-bit
# tree where this machine can execute 32-bit programs, the 64-bit tree otherwise.
#   tools/region-bench.sh
# WINEPREFIX defaults to the harness's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
arch=$(runnable_tree)
echo "region-bench: the $arch tree"
bash tools/build.sh >/dev/null
exec tools/wine-harness.sh "$arch" wine "build/$arch/bin/region_bench.exe"
