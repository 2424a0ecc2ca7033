#!/usr/bin/env bash
# Runs a Windows test in the Wine slot ctest gave it: the prefix, display and sound device that
# tools/wine-harness.sh made for that slot (WINE_SLOTS), so that tests run side by side without
# seeing each other's windows, settings or sound; a test in the slot for long runs (resource wine_low)
# runs at that slot's lower priority. Without a slot (ctest run without the slots' resource file, as
# by hand), the test runs in the harness's own prefix.
#   tools/wine-slot.sh COMMAND...
set -euo pipefail
if [ -n "${CTEST_RESOURCE_GROUP_0:-}" ]; then
  granted=CTEST_RESOURCE_GROUP_0_${CTEST_RESOURCE_GROUP_0^^}  # id:SLOT,slots:1
  slot=${!granted#id:}
  source "$WINE_SLOTS_DIR/${slot%%,*}.env"
fi
exec nice -n "${TIMER_SLOT_NICE:-0}" "$@"
