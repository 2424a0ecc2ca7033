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
  fonts-wine fonts-liberation fonts-dejavu-core fonts-wqy-microhei locales
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)
with_32bit=0
if can_run_32bit; then
  with_32bit=1
  packages+=(wine32:i386)
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# The display languages Wine gives the timer under test come from the host's locales: Russian (the
# program's own words, every test's), English and German (the language test's).
ensure_locales() {
  local wanted=(ru_RU en_US de_DE) absent=() l
  for l in "${wanted[@]}"; do locale -a 2>/dev/null | grep -qx "$l.utf8" || absent+=("$l"); done
  [ ${#absent[@]} -eq 0 ] && return
  for l in "${absent[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_locales
  exit 0
fi

if [ $with_32bit = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
ensure_locales
