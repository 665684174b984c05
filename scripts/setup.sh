#!/usr/bin/env bash
# Installs what is missing from Debian's packages (as root), then configures
# and builds into build/ (the runtime folder is build/game).
#
#   scripts/setup.sh [CMake arguments]          everything: game, tests, benchmarks
#   LUMBARA_PLAY=1 scripts/setup.sh             the game alone (what scripts/play.sh runs)
#
# The game needs only the player's packages; the tests add their own (what
# they recommend is not installed). When nothing is missing no package tool
# runs, so a user who is not root can build once the packages are there. A
# package that an install left halfway is finished (dpkg --configure -a) or
# installed again; another package tool at work is waited for, at most five
# minutes. BUILD_DIR names another build folder; arguments go to CMake's
# configure step.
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

# How long to wait for another package tool (another apt-get, an unattended
# upgrade) to let go of the package database before giving up.
lock_wait=300
lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# Whether a process holds one of the package tools' locks: they are fcntl
# locks, which /proc/locks lists by device (major:minor, in hex) and inode.
locks_held() {
  local ids=() file major minor inode
  for file in "${lock_files[@]}"; do
    if read -r major minor inode < <(stat -c '%Hd %Ld %i' "$file" 2>/dev/null); then
      ids+=("$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")")
    fi
  done
  [ ${#ids[@]} -gt 0 ] || return 1
  awk -v ids="${ids[*]}" '
    BEGIN { n = split(ids, list, " "); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
    { for (f = 1; f <= NF; f++) if ($f in wanted) held = 1 }
    END { exit !held }' /proc/locks
}

# Waits, saying so, while another package tool holds a lock; at most
# lock_wait seconds, then the tool that runs next says what holds it.
wait_for_package_tools() {
  local waited=0
  locks_held || return 0
  echo "Another package tool is at work: waiting for it to finish (at most $lock_wait seconds)."
  while locks_held && [ $waited -lt $lock_wait ]; do
    sleep 2
    waited=$((waited + 2))
  done
}

# Each package's state in one query. dpkg's short status has the state
# second: i installed; n or c not installed (c: its settings are left); H
# half-installed, U unpacked but not configured, F half-configured, W or t
# waiting for triggers: an install that stopped halfway, or that another
# package tool is running now. A third letter R: it must be installed again.
declare -A state=()
query_states() {
  state=()
  local status name
  while read -r status name; do
    state[$name]=$status
  done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true)
}
missing=()
unfinished=()
sort_packages() {
  missing=()
  unfinished=()
  local p
  for p in "$@"; do
    case "${state[$p]:-}" in
      ?i) ;;
      '' | ?n* | ?c*) missing+=("$p") ;;
      *) unfinished+=("$p") ;;
    esac
  done
}
query_states "${packages[@]}"
sort_packages "${packages[@]}"

if [ ${#missing[@]} -gt 0 ] || [ ${#unfinished[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install --no-install-recommends ${missing[*]})." >&2
    fi
    if [ ${#unfinished[@]} -gt 0 ]; then
      echo "These Debian packages are only partly installed: ${unfinished[*]}" >&2
      echo "As root, finish their install (dpkg --configure -a); any still partly installed after that," >&2
      echo "install again (apt-get install --reinstall ${unfinished[*]})." >&2
    fi
    echo "Then run this again." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # apt-get itself waits for dpkg's locks; it does not wait for the package
  # lists' lock (apt-get update), nor does dpkg for any.
  apt_get=(apt-get -qq -o DPkg::Lock::Timeout="$lock_wait")
  install=("${missing[@]}")
  reinstall=()
  if [ ${#unfinished[@]} -gt 0 ]; then
    echo "These Debian packages are only partly installed: ${unfinished[*]}; finishing with dpkg --configure -a."
    wait_for_package_tools
    dpkg --configure -a
    query_states "${unfinished[@]}"
    sort_packages "${unfinished[@]}"
    install+=("${missing[@]}")
    reinstall=("${unfinished[@]}")
    [ ${#reinstall[@]} -eq 0 ] || echo "Still partly installed: ${reinstall[*]}; installing again."
  fi
  if [ ${#install[@]} -gt 0 ] || [ ${#reinstall[@]} -gt 0 ]; then
    wait_for_package_tools
    "${apt_get[@]}" update
    # What the packages recommend is left out: the build and the tests need
    # none of it (fonts, Ghostscript, more picture formats).
    [ ${#install[@]} -eq 0 ] || "${apt_get[@]}" install -y --no-install-recommends "${install[@]}"
    [ ${#reinstall[@]} -eq 0 ] || "${apt_get[@]}" install -y --no-install-recommends --reinstall "${reinstall[@]}"
  fi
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
