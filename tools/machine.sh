# Sourced by the scripts that choose between the two Windows trees: what this machine can execute.
#
#   can_run_32bit       true when the kernel runs 32-bit x86 programs (32-bit Wine needs that) and
#                       TIMER_32BIT=0 does not turn them off; sets why_not_32bit otherwise
#   runnable_tree       prints win32 where 32-bit programs run, win64 elsewhere

# Some kernels are built or booted without 32-bit support, whatever the distribution says, so the
# answer comes from running one: the smallest i386 program there is (a static ELF that calls exit(0)).
can_run_32bit() {
  if [ "${TIMER_32BIT:-}" = 0 ]; then
    why_not_32bit="32-bit programs are turned off (TIMER_32BIT=0)"
    return 1
  fi
  local probe
  probe=$(mktemp)
  printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$probe"
  chmod +x "$probe"
  local output status=0
  output=$("$probe" 2>&1) || status=$?
  rm -f "$probe"
  if [ "$status" -ne 0 ]; then
    why_not_32bit="this machine cannot execute 32-bit programs (a 32-bit test program exited with $status${output:+: ${output##*: }})"
    return 1
  fi
}

runnable_tree() {
  if can_run_32bit; then echo win32; else echo win64; fi
}
