#!/usr/bin/env bash
# Runs a Windows test program under Wine from a program folder of the test's own: FOLDER is made anew
# with a copy of PROGRAM and of the files beside it (the companion files a program looks for in its
# folder), so that a test that places, moves or extracts files there meets no other test doing so.
#   tools/own-folder.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
folder=$1 program=$2
shift 2
rm -rf "$folder"
mkdir -p "$folder"
find "$(dirname "$program")" -maxdepth 1 -type f ! -name '*.exe' -exec cp {} "$folder/" \;
cp "$program" "$folder/"
exec wine "$folder/$(basename "$program")" "$@"
