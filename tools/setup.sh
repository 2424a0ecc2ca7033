#!/usr/bin/env bash
# Installs everything the build and the tests need from Debian's packages; with "fuzz", also what the
# fuzzing tree needs (clang and its sanitizer runtime), which the test command does not.
#   tools/setup.sh [fuzz]
# Idempotent: when every package is present it only checks and returns.
# Both Windows trees are always built; 64-bit Wine runs the 64-bit tree on every machine, and
# 32-bit Wine is installed only where the machine can execute 32-bit programs.
set -euo pipefail
source "$(dirname "$0")/machine.sh"

packages=(
  cmake ninja-build g++ googletest libbenchmark-dev
  g++-mingw-w64-i686-posix mingw-w64-i686-dev
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
  zlib1g-dev
  wine wine64 xvfb imagemagick python3
  fontforge python3-fontforge fp-utils libchm-bin zip unzip
  fonts-wine fonts-liberation fonts-dejavu-core
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)
with_32bit=0
if can_run_32bit; then
  with_32bit=1
  packages+=(wine32:i386)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ $with_32bit = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
