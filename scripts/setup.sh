#!/usr/bin/env bash
# Installs what the game needs from Debian's packages (as root), then
# configures and builds it into build/ (the runtime folder is build/game).
# BUILD_DIR names another build folder; BUILD_TARGET builds only that target
# and what it needs (scripts/play.sh builds only the game); arguments go to
# CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libmp3lame-dev libstb-dev
          libx11-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
          clang libclang-rt-14-dev)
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
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
# Configured once per set of arguments; after that the build itself runs
# CMake again whenever a CMakeLists.txt or a source folder changes. A new
# build folder uses Ninja, whose rebuild with nothing to do takes a tenth of
# a second where make's takes seconds; one made earlier keeps its generator.
configured="$build_dir/.configured-with"
arguments="-DCMAKE_BUILD_TYPE=RelWithDebInfo $*"
if [ ! -f "$build_dir/CMakeCache.txt" ] || [ ! -f "$configured" ] || [ "$(cat "$configured")" != "$arguments" ]; then
  rm -f "$configured"
  generator=()
  [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  printf '%s' "$arguments" > "$configured"
fi
cmake --build "$build_dir" -j"$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
