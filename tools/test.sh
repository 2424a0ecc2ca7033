#!/usr/bin/env bash
# The test command: sets up the machine, builds the three trees, and runs every test headless: the
# native tests (with sanitizers), then the Windows tests under Wine in WINE_SLOTS slots side by side
# (default 2; each its own prefix, display and sound device), with the long runs in one more slot at
# a lower priority beside them. Where this machine can execute 32-bit programs, the 32-bit tree (the
# product) runs every test and the 64-bit twin its unit tests and the start-up's end-to-end smoke
# test; elsewhere the 64-bit tree runs every test. Each phase prints its time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
source tools/phase.sh
started=$SECONDS
phase setup bash tools/setup.sh
bash tools/build.sh
jobs=$(nproc)
phase "test native" ctest --test-dir "${BUILD_NATIVE:-build/native}" --output-on-failure -j "$jobs"

# slowest DIR: the ten tests of the tree's last run that took longest, from ctest's log of it (a test
# run twice, failed and passed, counts twice).
slowest() {
  echo "test: the slowest ten of $1"
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^Test time = / { printf "%8.1f s  %s\n", $4, name }' \
    "$1/Testing/Temporary/LastTest.log" | sort -rn | head -n 10
}

# windows_tests TREE DIR [CTEST ARGUMENT...]: the tree's tests under its Wine, one slot each. A test that
# fails runs once more: now and then a Wine program ends at its start, before the test's first line,
# with no output (seen once in about 200 runs of a unit test); ctest's output keeps the first failure.
windows_tests() {
  local tree=$1 dir=$2
  shift 2
  set -- --repeat until-pass:2 "$@"
  local status=0
  WINE_SLOTS=${WINE_SLOTS:-2} tools/wine-harness.sh "$tree" bash -c \
    'ctest --test-dir "$0" --output-on-failure -j "$((WINE_SLOTS + 1))" --resource-spec-file "$WINE_SLOTS_DIR/resources.json" "$@"' \
    "$dir" "$@" || status=$?
  slowest "$dir"
  return $status
}
unset DISPLAY
if can_run_32bit; then
  echo "test: this machine executes 32-bit programs: the 32-bit tree runs every test, the 64-bit tree its unit tests and the smoke test"
  phase "test win32 (every test)" windows_tests win32 "${BUILD_WIN32:-build/win32}"
  phase "test win64 (unit and smoke)" windows_tests win64 "${BUILD_WIN64:-build/win64}" -L '^(unit|smoke)$' -LE '^long$'
else
  echo "test: $why_not_32bit: the 64-bit tree runs every test in place of the 32-bit one"
  phase "test win64 (every test)" windows_tests win64 "${BUILD_WIN64:-build/win64}"
fi
echo "test: all passed in $((SECONDS - started)) s"
