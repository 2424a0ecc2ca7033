# Sourced by end-to-end tests: copy_prefix BASE TARGET makes TARGET a fresh copy of the Wine prefix
# BASE, fast: the fake system DLLs are never written, so system32 is shared through hard links.
copy_prefix() {
  local base=$1 target=$2 f
  rm -rf "$target"
  mkdir -p "$target/drive_c/windows"
  (cd "$base" && for f in * .update-timestamp; do
    case "$f" in drive_c | wineserver) ;; *) cp -a "$f" "$target/" ;; esac
  done)
  (cd "$base/drive_c" && for f in *; do [ "$f" = windows ] || cp -a "$f" "$target/drive_c/"; done)
  (cd "$base/drive_c/windows" && for f in *; do
    if [ "$f" = system32 ]; then cp -al "$f" "$target/drive_c/windows/"; else cp -a "$f" "$target/drive_c/windows/"; fi
  done)
}
