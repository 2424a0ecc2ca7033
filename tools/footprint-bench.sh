#!/usr/bin/env bash
# Measures the timer's footprint against a bare tray program (bench/MinimalTray.cpp) under the same Wine:
# the two start alternately, ROUNDS times each, and the medians are printed side by side with their
# ratios, then where the timer's start-up goes (the step marks of its traced build, started once a round
# beside them), then the size of each shipped executable, then every goal against its figure.
#   tools/footprint-bench.sh [ROUNDS]      (default 5; each round takes about 75 s)
# Runs the 32-bit tree where this machine can execute 32-bit programs, the 64-bit tree otherwise; the
# sizes are read from both distribution folders whatever runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source contract/contract.sh
rounds=${1:-5}
settle_seconds=3
idle_seconds=30

if [ -z "${FOOTPRINT_TREE:-}" ]; then
  source tools/machine.sh
  arch=$(runnable_tree)
  echo "footprint-bench: the $arch tree, $rounds rounds, idle for $idle_seconds s"
  for tree in win32 win64; do
    if [ ! -f "build/$tree/CMakeCache.txt" ]; then
      bash tools/build.sh >/dev/null
      break
    fi
  done
  cmake --build build/win32 --target Timer Versadil vsftool >/dev/null
  cmake --build build/win64 --target Timer Versadil vsftool >/dev/null
  cmake --build "build/$arch" --target footprint_minimal footprint_launch footprint_timer_traced >/dev/null
  FOOTPRINT_TREE=$arch exec tools/wine-harness.sh "$arch" bash "$0" "$rounds"
fi

# From here on inside the harness: a throw-away copy of its prefix, so no settings file of an earlier
# run chooses another skin, with a wineserver kept for all the rounds, and a copy of the distribution
# folder in it as the program folder, so that what the runs leave there stays out of the build.
source tools/throwaway-prefix.sh
arch=$FOOTPRINT_TREE
bin="$root/build/$arch/bin"
if [ "$arch" = win32 ]; then dist="$root/build/dist"; else dist="$root/build/dist64"; fi
scratch=$(mktemp -d "$(dirname "$WINEPREFIX")/footprint.XXXXXX")
copy_prefix "$WINEPREFIX" "$scratch/prefix"
export WINEPREFIX="$scratch/prefix"
program="$WINEPREFIX/drive_c/Timer"
mkdir -p "$program"
cp -a "$dist/." "$program/"
trap 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; rm -rf "$scratch"' EXIT
wineserver -p
# The first program of a new session brings it up (and runs what a logon runs).
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1

windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

# The Linux process of a running Windows program: the process that has this very file mapped (Wine
# maps the program's file into its process; the path is this run's copy, so only what this script started).
linux_pid() {
  local maps
  for maps in $(grep -lsF "$1" /proc/[0-9]*/maps); do
    if awk -v exe=" $1" 'substr($0, length($0) - length(exe) + 1) == exe { found = 1 } END { exit !found }' \
      "$maps" 2>/dev/null; then
      maps=${maps#/proc/}
      echo "${maps%/maps}"
      return 0
    fi
  done
  return 1
}

# User and system time in clock ticks; the name in parentheses may hold spaces.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# run EXE CLASS TITLE [measure]: starts the program through the launcher; with "measure" prints its
# milliseconds to the window, its resident KiB after the settle time and its ticks over the idle time.
run() {
  local exe=$1 class=$2 title=$3 measure=${4:-} out="$scratch/launch.out" lifetime=3 launcher pid rss before
  [ -n "$measure" ] && lifetime=$((settle_seconds + idle_seconds + 2))
  # A program ended while it loaded its skin leaves the scratch folder, which the next start asks about.
  rm -rf "$WINEPREFIX/drive_c/windows/$kSettingsFileName" "$out" "$program"/tmp_*
  wine "$bin/footprint_launch.exe" "$(windows_path "$exe")" "$class" "$title" "$lifetime" \
    >"$out" 2>"$scratch/launch.err" &
  launcher=$!
  until [ -s "$out" ]; do
    if ! kill -0 "$launcher" 2>/dev/null; then
      echo "footprint-bench: $(basename "$exe"): $(tr -d '\r' <"$scratch/launch.err")" >&2
      return 1
    fi
    sleep 0.05
  done
  if [ -n "$measure" ]; then
    pid=$(linux_pid "$exe") || { echo "footprint-bench: no process of $exe" >&2; return 1; }
    sleep "$settle_seconds"
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    before=$(cpu_ticks "$pid")
    sleep "$idle_seconds"
    echo "$(tr -d '\r' <"$out") $rss $(($(cpu_ticks "$pid") - before))"
  fi
  wait "$launcher"
}

# The minimal program and the traced build lie beside the timer, so that all three start from the same
# folder (a start from the tree's crowded binary folder took the minimal program about 150 ms longer),
# and the traced build with the timer's manifest and companion files.
cp "$bin/footprint_minimal.exe" "$program/footprint_minimal.exe"
cp "$bin/footprint_timer_traced.exe" "$program/TimerTraced.exe"
cp "$program/Timer.exe.manifest" "$program/TimerTraced.exe.manifest"
timer=("$program/Timer.exe" TimerLumevaMain "$kApplicationTitle")
minimal=("$program/footprint_minimal.exe" FootprintMinimal "Footprint minimal")
traced=("$program/TimerTraced.exe" TimerLumevaMain "$kApplicationTitle")
# One untimed start of each first: the first start of a session pays for caches the others reuse.
run "${timer[@]}"
run "${minimal[@]}"
: >"$scratch/timer"
: >"$scratch/minimal"
for round in $(seq "$rounds"); do
  run "${timer[@]}" measure >>"$scratch/timer"
  run "${minimal[@]}" measure >>"$scratch/minimal"
  # The traced start: its marks, then the launcher's own figure as the last step.
  export TIMER_STEP_MARKS
  TIMER_STEP_MARKS=$(windows_path "$scratch/marks.$round")
  run "${traced[@]}"
  unset TIMER_STEP_MARKS
  printf 'window found by the launcher\t%s\n' "$(tr -d '\r' <"$scratch/launch.out")" >>"$scratch/marks.$round"
  echo "round $round of $rounds done" >&2
done

# The median of the numbers on standard input, one a line.
median_of_lines() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# median FILE COLUMN
median() { cut -d' ' -f"$2" "$1" | median_of_lines; }

kib() { [ -f "$1" ] && awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1024 }' || echo "-"; }

# goal WHAT FIGURE MET
goal() { printf '%-52s %14s   %s\n' "$1" "$2" "$([ "$3" = 1 ] && echo met || echo "not met")"; }

for column in 1 2 3; do
  t[column]=$(median "$scratch/timer" "$column")
  m[column]=$(median "$scratch/minimal" "$column")
done
names=("" "start-up to the window (ms)" "resident memory 3 s later (KiB)" "CPU ticks idle and hidden, $idle_seconds s")
echo
printf '%-38s %12s %12s %8s %12s\n' "median of $rounds rounds ($arch)" Timer.exe minimal ratio difference
for column in 1 2 3; do
  awk -v n="${names[column]}" -v t="${t[column]}" -v m="${m[column]}" \
    'BEGIN { printf "%-38s %12s %12s %8s %12s\n", n, t, m, (m > 0) ? sprintf("%.2f", t / m) : "-", t - m }'
done

# Where the start-up goes: each step's end counted from the launch, and the step's own time (from the end
# of the step before it), medians over the rounds. A step that comes again in a start (the skin's region is
# built for the built-in skin, then for the chosen one) is counted by its number.
echo
printf '%-44s %14s %14s\n' "start-up of the traced build ($rounds rounds)" "from launch" "step (ms)"
for round in $(seq "$rounds"); do
  tr -d '\r' <"$scratch/marks.$round" | sort -s -t$'\t' -k2,2g | awk -F'\t' -v r="$round" '
    { seen[$1]++; step = seen[$1] > 1 ? $1 " (" seen[$1] ")" : $1
      printf "%s\t%d\t%d\t%s\t%s\n", step, NR, r, $2, $2 - previous; previous = $2 }'
done >"$scratch/steps"
cut -f1 "$scratch/steps" | awk '!seen[$0]++' | while IFS= read -r step; do
  at=$(awk -F'\t' -v s="$step" '$1 == s { print $4 }' "$scratch/steps" | median_of_lines)
  took=$(awk -F'\t' -v s="$step" '$1 == s { print $5 }' "$scratch/steps" | median_of_lines)
  printf '%-44s %14.1f %14.1f\n' "$step" "$at" "$took"
done

echo
printf '%-38s %18s %18s\n' "shipped executable (KiB)" "32-bit build/dist" "64-bit build/dist64"
for file in Timer.exe "$kInstallerFile" tools/vsftool.exe; do
  printf '%-38s %18s %18s\n' "$file" "$(kib "build/dist/$file")" "$(kib "build/dist64/$file")"
done

echo
ratio=$(awk -v t="${t[1]}" -v m="${m[1]}" 'BEGIN { printf "%.2f", t / m }')
ticks=$(awk -v t="${t[3]}" -v m="${m[3]}" 'BEGIN { print t - m }')
memory=$(awk -v t="${t[2]}" -v m="${m[2]}" 'BEGIN { printf "%.1f", (t - m) / 1024 }')
timer_size=$(kib build/dist/Timer.exe)
versadil_size=$(kib "build/dist/$kInstallerFile")
goal "start-up at most 1.1x the minimal program's" "${ratio}x" "$(awk -v r="$ratio" 'BEGIN { print r <= 1.1 }')"
goal "idle CPU at most 5 ticks per $idle_seconds s above it" "$ticks ticks" "$(awk -v d="$ticks" 'BEGIN { print d <= 5 }')"
goal "resident memory at most 1 MiB above it" "$memory MiB" "$(awk -v d="$memory" 'BEGIN { print d <= 1 }')"
goal "Timer.exe (32-bit) at most 384 KiB" "$timer_size KiB" "$(awk -v s="$timer_size" 'BEGIN { print s != "-" && s <= 384 }')"
goal "$kInstallerFile (32-bit) at most 128 KiB" "$versadil_size KiB" "$(awk -v s="$versadil_size" 'BEGIN { print s != "-" && s <= 128 }')"
