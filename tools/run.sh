#!/usr/bin/env bash
# The run command: sets up, builds, and shows the distribution folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
bash tools/build.sh
echo "Distribution folder build/dist:"
ls -l build/dist
