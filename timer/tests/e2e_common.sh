# Sourced by the timer's end-to-end tests (run through tools/wine-harness.sh): throw-away prefixes,
# the distribution folder as the program folder, failures counted per case.
#   e2e_common.sh is sourced with DIST_DIR and winprobe.exe as the script's first two arguments.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/throwaway-prefix.sh"

dist=$1
probe=$2
base_prefix=$WINEPREFIX
scratch=$(mktemp -d "$(dirname "$base_prefix")/timer-e2e.XXXXXX")
title='Таймер Lumeva'
failures=0
case_name=""

end_prefix() {
  if [ "$WINEPREFIX" != "$base_prefix" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
}
trap 'end_prefix; rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
}

# new_prefix [none]: a fresh prefix, its session up, with the distribution folder at C:\Timer and no
# settings file; "none" takes the sound device away.
new_prefix() {
  end_prefix
  export WINEPREFIX="$scratch/prefix"
  copy_prefix "$base_prefix" "$WINEPREFIX"
  # The first program of a new session brings it up (and runs what a logon runs).
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "$([ "${1:-}" = none ] || echo alsa)" /f >/dev/null 2>&1
  program="$WINEPREFIX/drive_c/Timer"
  settings="$WINEPREFIX/drive_c/windows/ORV.ini"
  rm -f "$settings"
  mkdir -p "$program"
  cp -a "$dist/." "$program/"
}

# Starts Timer.exe from its folder and waits for its main window.
start_timer() {
  (cd "$program" && exec wine Timer.exe) >/dev/null 2>&1 &
  timer_pid=$!
  wine "$probe" wait "$title" 30 || fail "no main window"
}

alive() { kill -0 "$timer_pid" 2>/dev/null; }

wait_exit() {
  for _ in $(seq 150); do alive || return 0; sleep 0.1; done
  return 1
}

info() { wine "$probe" info "${1:-$title}" | tr -d '\r'; }

# run_cases DEFAULT... -- [CASE...]: runs the named cases (or the defaults), each as case_NAME.
run_cases() {
  local defaults=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do defaults+=("$1") && shift; done
  shift
  local cases=("$@") before
  [ ${#cases[@]} -eq 0 ] && cases=("${defaults[@]}")
  for case_name in "${cases[@]}"; do
    before=$failures
    "case_$case_name"
    end_prefix
    [ $failures -eq $before ] && echo "ok [$case_name]"
  done
  [ $failures -eq 0 ]
}
