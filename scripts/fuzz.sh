#!/usr/bin/env bash
# Builds the file readers' fuzz targets with clang and libFuzzer (with
# AddressSanitizer and UndefinedBehaviorSanitizer) into build-fuzz/ and runs
# them side by side, each for LUMBARA_FUZZ_SECONDS (default 20), from seeds
# made of the runtime folder's files (the asset generator's output) and the
# few committed under fuzz/seeds/. Without clang it says so and stops; the
# random-input tests that CTest runs stand in.
# Usage: scripts/fuzz.sh [GAME_DIR]   (default build/game)
set -euo pipefail
cd "$(dirname "$0")/.."
game_dir=${1:-build/game}
seconds=${LUMBARA_FUZZ_SECONDS:-20}

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: no libFuzzer run (the random-input tests stand in)"
  exit 0
fi
[ -d "$game_dir/Data" ] || { echo "no runtime folder at $game_dir" >&2; exit 1; }

# A new build folder uses Ninja, as scripts/setup.sh's do; one made earlier
# keeps its generator (CMake refuses to change it).
generator=()
[ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBARA_FUZZ=ON \
  >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# A fresh corpus for each run, so the folder stays small.
rm -rf build-fuzz/corpus build-fuzz/artifacts
mkdir -p build-fuzz/artifacts
n=0
while read -r target prefix path; do
  case "$target" in ''|'#'*) continue ;; esac
  # The rankings and setting.ini come from a fresh install's copies, which
  # the build keeps beside the runtime folder: play changes (or removes)
  # those in the runtime folder.
  case "$path" in
    seeds/*) file="fuzz/$path" ;;
    setting.ini | Data/*score.dat) file="$(dirname "$game_dir")/player-files/$path" ;;
    *) file="$game_dir/$path" ;;
  esac
  mkdir -p "build-fuzz/corpus/$target"
  n=$((n + 1))
  if [ "$prefix" = "-" ]; then
    cp "$file" "build-fuzz/corpus/$target/seed-$n"
  else
    { printf "\\$(printf '%03o' "$prefix")"; cat "$file"; } > "build-fuzz/corpus/$target/seed-$n"
  fi
done < fuzz/seeds.txt

# A small quarantine: the targets read and write files many times an input,
# and fresh pages for every freed buffer cost more than the checks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"
# No D-Bus session bus, as for the tests under CTest (CMakeLists.txt): with
# DISPLAY set and no bus address, the D-Bus library that SDL opens tries to
# start a bus for the X display, and that failed start leaks a buffer, which
# the leak check at a target's exit would report.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Absolute paths: the targets work in a scratch folder of their own.
out=$(pwd)/build-fuzz
pids=()
targets=()
for dir in "$out"/corpus/*/; do
  target=$(basename "$dir")
  # The readers' messages go nowhere (-close_fd_mask); a sanitizer report
  # or a broken property still reaches the log. The kit keeps every message
  # in memory, which would start a leak search after each input; leaks are
  # looked for by the random-input tests of the sanitizer pass instead.
  "$out/fuzz/$target" -max_total_time="$seconds" -close_fd_mask=3 -rss_limit_mb=1024 -detect_leaks=0 \
    -artifact_prefix="$out/artifacts/$target-" "$dir" >"$out/$target.log" 2>&1 &
  pids+=($!)
  targets+=("$target")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -E '^Done [0-9]+ runs' "build-fuzz/${targets[$i]}.log" || echo 'done')"
  else
    failed=1
    echo "FAIL: ${targets[$i]} (build-fuzz/${targets[$i]}.log, build-fuzz/artifacts/):" >&2
    tail -40 "build-fuzz/${targets[$i]}.log" >&2
  fi
done
exit $failed
