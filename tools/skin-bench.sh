#!/usr/bin/env bash
# Times one load of each shipped skin in the timer (archive to repainted window, under Wine, from the
# optimised Windows tree) beside `unzip -o` of the same archive into a folder; prints both medians in
# milliseconds and their ratio with the goal (at most 1.2x), then the median time of each part of a load
# (the step marks of the traced build the benchmark is linked with).
#   tools/skin-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/machine.sh
arch=$(runnable_tree)
echo "skin-bench: the $arch tree"
cmake --build "build/$arch" --target skin_load_bench >/dev/null
bin="build/$arch/bin"
skins=("Winamp v2.xx.zip" "Classic v2002.08.19.zip" "Mono.zip")
timer=$(tools/wine-harness.sh "$arch" wine "$bin/skin_load_bench.exe" "${skins[@]}" 2>/dev/null | tr -d '\r')

unzip_median() {
  local archive=$1 out times=()
  out=$(mktemp -d)
  for _ in $(seq 15); do
    local start end
    start=$(date +%s%N)
    unzip -qo "$archive" -d "$out"
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000))")
  done
  rm -rf "$out"
  printf '%s\n' "${times[@]}" | sort -n | sed -n 8p
}

printf '%-26s %12s %12s %8s\n' skin "timer (ms)" "unzip (ms)" ratio
for skin in "${skins[@]}"; do
  ms=$(awk -F'\t' -v s="$skin" '$1 == s { print $2 }' <<<"$timer")
  us=$(unzip_median "$bin/$skin")
  awk -v s="$skin" -v t="$ms" -v u="$us" 'BEGIN { r = t / (u / 1000)
    printf "%-26s %12.2f %12.2f %8.2f   %s\n", s, t, u / 1000, r, r <= 1.2 ? "met" : "not met" }'
done

echo
printf '%-26s %-36s %10s\n' skin "part of the load" "ms"
awk -F'\t' '$1 == "part" { printf "%-26s %-36s %10.2f\n", $2, $3, $4 }' <<<"$timer"
