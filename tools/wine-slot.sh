#!/usr/bin/env bash
# Runs a Windows test in the Wine slot ctest gave it: the prefix, display and sound device that
# tools/wine-harness.sh made for that slot (WINE_SLOTS), so that tests run side by side without
# seeing each other's windows, settings or sound. Without a slot (ctest run without the resource spec,
# as by hand), the test runs in the harness's own prefix. A test given TIMER_TEST_NICE runs at that
# lower priority: a long run that times nothing, so that the tests beside it that wait for windows to
# come keep their pace on a busy machine.
#   tools/wine-slot.sh COMMAND...
set -euo pipefail
if [ -n "${CTEST_RESOURCE_GROUP_0_WINE:-}" ]; then
  slot=${CTEST_RESOURCE_GROUP_0_WINE#id:}
  source "$WINE_SLOTS_DIR/${slot%%,*}.env"
fi
exec nice -n "${TIMER_TEST_NICE:-0}" "$@"
