#!/usr/bin/env bash
# A screen reader in another process reads a window of ours (not the timer's) through COM: the children
# with their names, roles and places, and, once the window is gone while its program runs on, the
# disconnected error for a client that kept the object.
# Usage (through tools/wine-harness.sh): accessible_e2e.sh accessible_server.exe a11yprobe.exe winprobe.exe
set -uo pipefail
source "$(dirname "$0")/../../../tools/e2e-lib.sh"
server=$1
a11y=$2
probe=$3
shift 3
e2e_start accessible
title='Accessible server'

case_read_from_another_process() {
  wine "$server" >/dev/null 2>&1 &
  wine "$probe" wait "$title" "$patience" || { fail "no window"; return; }
  local tree
  tree=$(wine "$a11y" tree "$title" | tr -d '\r')
  echo "$tree"
  # id, name, role, state, value, place on the screen: the client area's corner plus the bounds.
  local x y
  IFS=, read -r x y _ < <(grep -P '^window\t' <<<"$tree" | cut -f2)
  grep -qP "^1\tПервая\tstatictext\tnormal\t\t$((x + 10)),$((y + 10)),80,16\t" <<<"$tree" || fail "first label"
  grep -qP "^2\tВторая\tstatictext\tnormal\t\t$((x + 110)),$((y + 10)),80,16\t" <<<"$tree" || fail "second label"
  grep -qP "^3\tПанель\tpane\tnormal\t\t$((x + 10)),$((y + 50)),100,30\t" <<<"$tree" ||
    fail "the panel, a window of its own"
  [ "$(grep -c . <<<"$tree")" -eq 5 ] || fail "not the window, itself and three children"

  wine "$a11y" hold "$title" "$patience" >"$scratch/hold.txt" 2>&1 &
  local holder=$!
  wait_for grep -q holding "$scratch/hold.txt"
  wine "$probe" post "$title" 32768 0 0  # WM_APP: the window goes, the program stays
  wait "$holder" || fail "a call on the kept object did not say it was disconnected: $(cat "$scratch/hold.txt")"
  cat "$scratch/hold.txt"
  # The program lives on: the answer is the object's own.
  [ "$(grep -c ' 0x80010108' "$scratch/hold.txt")" -eq 4 ] || fail "not RPC_E_DISCONNECTED from every call"
  wait
}

run_cases read_from_another_process -- "$@"
