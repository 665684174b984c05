#!/usr/bin/env bash
# Sets up, builds and runs every test (CTest): once in the normal build, then
# again built with AddressSanitizer and UndefinedBehaviorSanitizer; then runs
# the file readers' fuzz targets for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== tests =="
(cd build && ctest --output-on-failure -j"$jobs")

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
BUILD_DIR=build-asan scripts/setup.sh -DLUMBARA_SANITIZE=ON -DLUMBARA_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The real-window scripts run in the first pass only (X and driver libraries
# are not built for the sanitizers).
(cd build-asan && ctest --output-on-failure -j"$jobs" -E "^script\\.")

echo "== fuzzing the file readers (libFuzzer) =="
scripts/fuzz.sh build/game
