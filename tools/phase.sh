# Sourced by the build and test commands: phase NAME COMMAND... runs COMMAND and prints how long it
# took, so that each phase's time stands in the command's output (also when it fails).
phase() {
  local name=$1 started=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "phase: $name took $((SECONDS - started)) s$([ $status -eq 0 ] || echo " and failed ($status)")"
  return $status
}
