#!/usr/bin/env bash
# Installs what is missing from Debian's packages (as root), then configures
# and builds into build/ (the runtime folder is build/game).
#
#   scripts/setup.sh [CMake arguments]          everything: game, tests, benchmarks
#   LUMBARA_PLAY=1 scripts/setup.sh             the game alone (what scripts/play.sh runs)
#
# The game needs only the player's packages; the tests add their own. When
# nothing is missing no package tool runs, so a user who is not root can
# build once the packages are there. BUILD_DIR names another build folder;
# arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

# The compiler, the build tools, SDL2 with SDL2_mixer and its MP3 decoder
# (libmpg123: the kit measures MP3 files with it before the mixer decodes
# them), Xlib and libmp3lame (the asset generator encodes the music with it).
player_packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libmpg123-dev
                 libx11-dev libmp3lame-dev)
# GoogleTest and GoogleMock, Google Benchmark, stb (pictures the tests keep),
# Xvfb and the X tools the real-window tests drive it with, a window manager
# that frames the window (Openbox), ImageMagick for their screenshots, and
# clang with its runtime for the fuzz targets.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libstb-dev xvfb xauth xdotool x11-utils openbox
               imagemagick clang libclang-rt-14-dev)
play=${LUMBARA_PLAY:-}
packages=("${player_packages[@]}")
[ -n "$play" ] || packages+=("${test_packages[@]}")

# One query for all of them: those not fully installed are missing.
declare -A installed=()
while read -r status name; do
  [ "$status" = ii ] && installed[$name]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), then run this again." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
if [ -n "$play" ]; then
  # The game alone. A build folder that exists (the tests' too) is used as
  # it was configured; a new one leaves the tests and benchmarks out, so
  # their packages are not needed.
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBARA_TESTS=OFF -DLUMBARA_BENCH=OFF \
      "$@" >/dev/null
  fi
  cmake --build "$build_dir" -j"$(nproc)" --target game
  exit 0
fi

# Configured once per set of arguments; after that the build itself runs
# CMake again whenever a CMakeLists.txt or a source folder changes. A new
# build folder uses Ninja, whose rebuild with nothing to do takes a tenth of
# a second where make's takes seconds; one made earlier keeps its generator.
# The tests and benchmarks are named, so a folder that the play command made
# without them gets them.
configured="$build_dir/.configured-with"
arguments="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBARA_TESTS=ON $*"
if [ ! -f "$build_dir/CMakeCache.txt" ] || [ ! -f "$configured" ] || [ "$(cat "$configured")" != "$arguments" ]; then
  rm -f "$configured"
  generator=()
  [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  # LUMBARA_BENCH defaults to on; a folder the play command made has it off.
  bench=-DLUMBARA_BENCH=ON
  case " $* " in *" -DLUMBARA_BENCH="*) bench= ;; esac
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBARA_TESTS=ON ${bench:+"$bench"} \
    "$@" >/dev/null
  printf '%s' "$arguments" > "$configured"
fi
cmake --build "$build_dir" -j"$(nproc)"
