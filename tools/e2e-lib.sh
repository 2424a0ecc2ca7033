# Sourced by the end-to-end scripts of the timer and the installer (run through tools/wine-harness.sh):
# a scratch folder beside the harness's prefix, throw-away prefixes in it, the wait for a condition,
# failures counted per case, and the run of the named cases; the names the programs share
# (contract/contract.sh).
source "$(dirname "${BASH_SOURCE[0]}")/throwaway-prefix.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../contract/contract.sh"

# How long a script waits for what must come: a window, a box, a menu, a file, a program's end. The
# one allowance for Wine's start of a program, which takes seconds on a machine busy with the tests
# beside it; spent only when what is awaited never comes, so generous. What must not come is watched
# for as long as the case chooses.
patience=60

# wait_for COMMAND...: runs COMMAND until it succeeds, for up to $patience seconds; fails if it never does.
wait_for() {
  local end=$((SECONDS + patience))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

# e2e_start NAME: the scratch folder, removed at exit together with the last throw-away prefix.
e2e_start() {
  base_prefix=$WINEPREFIX
  scratch=$(mktemp -d "$(dirname "$base_prefix")/$1-e2e.XXXXXX")
  failures=0
  case_name=""
  trap 'end_prefix; rm -rf "$scratch"' EXIT
}

# Ends the wineserver of the throw-away prefix in use, never the harness's own.
end_prefix() {
  if [ -n "${WINEPREFIX:-}" ] && [ "$WINEPREFIX" != "$base_prefix" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
}

fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
}

# fresh_prefix: WINEPREFIX becomes a new copy of the harness's prefix.
fresh_prefix() {
  end_prefix
  export WINEPREFIX="$scratch/prefix"
  copy_prefix "$base_prefix" "$WINEPREFIX"
}

# run_cases DEFAULT... -- [CASE...]: runs the named cases (or the defaults), each as case_NAME after the
# script's before_case when it has one; fails when any check failed.
run_cases() {
  local defaults=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do defaults+=("$1") && shift; done
  shift
  local cases=("$@") before started
  [ ${#cases[@]} -eq 0 ] && cases=("${defaults[@]}")
  for case_name in "${cases[@]}"; do
    started=$SECONDS
    before=$failures
    if declare -F before_case >/dev/null; then before_case; fi
    "case_$case_name"
    end_prefix
    [ $failures -eq $before ] && echo "ok [$case_name] ($((SECONDS - started)) s)"
  done
  [ $failures -eq 0 ] || echo "$failures failed checks"
  [ $failures -eq 0 ]
}
